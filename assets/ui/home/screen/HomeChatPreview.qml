import Velmor

TapArea {
    Node.controller: "HomeChatPreview"
    Layout.fillWidth: true
    implicitHeight: Theme.touch

    HomeGlass {
        anchors.fill: parent

        Picture { id: bubble; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 32; sprite: "icon/chat" }
        ChatLine {
            id: latestChat
            anchors { left: bubble.right; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
            preview: true
        }
        Caption { id: emptyNote; anchors.fill: latestChat; text: qsTr("Nobody has spoken yet."); font.italic: true }
    }
}
