import Velmor

// One extra row of a seal: locked below its quality, then open to buy, then its effect.
WellRow {
    id: row

    // 0 to 2, handed to the view by the open control.
    property int extraIndex: 0
    property int unlockQuality: 3

    Layout.fillWidth: true
    implicitHeight: 64

    RowLayout {
        id: objLock
        spacing: Theme.smallGap

        Picture { size: 28; sprite: "icon/lock"; grey: true }
        Caption { text: qsTr("Opens at quality %1").arg(row.unlockQuality); font.italic: true }
    }
    Button { id: btnOpen; property int extraIndex: row.extraIndex; text: qsTr("Open row") }
    Caption { id: effectName; Layout.fillWidth: true }
    Value { id: effectValue; color: Theme.good }
}
