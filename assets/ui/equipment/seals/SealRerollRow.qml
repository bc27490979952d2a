import Velmor

// An open extra row in the re-roll: its effect, then its lock.
WellRow {
    Layout.fillWidth: true
    implicitHeight: 64

    Caption { id: effectName; Layout.fillWidth: true }
    Value { id: effectValue; color: Theme.good }
    Picture { id: objLock; size: 30; sprite: "icon/lock"; visible: false }
    Toggle { id: toggleLock; label.text: qsTr("Lock") }
}
