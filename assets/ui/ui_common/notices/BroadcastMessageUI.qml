import Velmor

Item {
    Node.controller: "BroadcastMessageUI"
    anchors.fill: parent

    // In the lane that the home leaves free, below its offers and between its columns. It takes no taps.
    Rectangle {
        id: groupBroadcast
        anchors.horizontalCenter: parent.horizontalCenter
        y: 180
        width: 600
        height: 38
        radius: height / 2
        color: Theme.glass
        border.color: Theme.rim
        opacity: 0

        Picture { id: bell; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 28; sprite: "icon/bell" }
        Item {
            id: rectBackground
            anchors { fill: parent; leftMargin: bell.x + bell.width + Theme.smallGap; rightMargin: Theme.gap }
            clip: true

            Label { id: messageRunner; anchors.left: parent.right; height: parent.height; mayElide: true }
        }
    }
}
