import Velmor

// A private channel: the partner's name, and a button that closes the channel.
TapArea {
    property bool selected: false

    Node.controller: "ChatPrivateRow"
    implicitWidth: 300
    implicitHeight: 64

    Face {
        anchors.fill: parent
        base: selected ? Theme.vermilion : Theme.panelLight
        border.color: selected ? Theme.gold : Theme.wellRim
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: 2 }
        spacing: Theme.smallGap

        Picture { size: 30; sprite: "social/profile" }
        Label { id: textName; Layout.fillWidth: true; mayElide: true; color: selected ? Theme.goldLight : Theme.text }
        IconButton { id: buttonRemove; icon: "icon/close"; iconSize: 26 }
    }
    Badge { id: objNew; visible: false; anchors.margins: 4 }
}
