import Velmor

// A row of the channel list that does something instead of showing a channel.
TapArea {
    property alias icon: picture.sprite
    property alias text: caption.text

    Node.controller: "ChatActionRow"
    implicitWidth: 300
    implicitHeight: 64

    Face { anchors.fill: parent; base: Theme.panelDark; border.color: Theme.rim }
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        Picture { id: picture; size: 30; sprite: "icon/plus" }
        Label { id: caption; Layout.fillWidth: true; mayElide: true; color: Theme.muted; font.italic: true }
    }
}
