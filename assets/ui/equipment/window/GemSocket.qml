import Velmor

// One socket of a piece: locked, open, or holding a gem with its effect beside it.
TapArea {
    id: socket

    property bool locked: true

    implicitWidth: 200
    implicitHeight: 64

    RowLayout {
        anchors.fill: parent
        spacing: Theme.smallGap

        Item {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60

            Well { anchors.fill: parent; border.color: socket.locked ? Theme.wellRim : Theme.rim }
            Picture { anchors.centerIn: parent; size: 28; visible: socket.locked; sprite: "icon/lock"; opacity: 0.6 }
            Picture { id: gem; anchors.centerIn: parent; size: 48; visible: false }
        }
        ColumnLayout {
            id: effect
            Layout.fillWidth: true
            spacing: 0
            visible: false

            Caption { id: effectName; Layout.fillWidth: true; mayElide: true }
            Value { id: effectValue; color: Theme.good }
        }
        Caption {
            Layout.fillWidth: true
            visible: !effect.visible
            text: socket.locked ? qsTr("Locked") : qsTr("Empty")
            color: Theme.muted
        }
    }
}
