import Velmor

// The world or the guild channel in the chat window's list.
TapArea {
    property bool selected: false
    property alias icon: picture.sprite

    Node.controller: "ChatCommonChannelRow"
    implicitWidth: 300
    implicitHeight: 64

    Face {
        anchors.fill: parent
        base: selected ? Theme.vermilion : Theme.panel
        border.color: selected ? Theme.gold : Theme.wellRim
    }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Picture { id: picture; size: 34; sprite: "icon/chat" }
        Heading { id: textName; Layout.fillWidth: true; mayElide: true; color: selected ? Theme.goldLight : Theme.gold }
    }
    Badge { id: objNew; visible: false; anchors.margins: 4 }
}
