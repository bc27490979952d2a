import Velmor

// Shows the middle of a picture at its own scale, and stretches it only where the dialog is larger.
Item {
    property alias sprite: picture.sprite
    readonly property size pictureSize: Qt.size(921, 624)

    anchors.fill: parent
    clip: true

    Picture {
        id: picture
        anchors.centerIn: parent
        width: Math.max(parent.width, parent.pictureSize.width)
        height: Math.max(parent.height, parent.pictureSize.height)
        scaling: Picture.Stretch
    }
}
