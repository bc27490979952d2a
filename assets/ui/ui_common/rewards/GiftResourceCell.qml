import Velmor

Tile {
    readonly property Item resourceIcon: picture

    Node.controller: "GiftResourceCell"
    size: 96
    picture.anchors.bottomMargin: height * 0.26

    Value {
        id: amount
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 4 }
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.smallText
        outlined: true
    }
}
