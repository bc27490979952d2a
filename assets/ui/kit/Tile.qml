import Velmor

// A framed picture, coloured by quality. A controller reaches the picture as "id.picture".
Face {
    property int quality: -1
    property color accent: quality < 0 ? Theme.rim : Theme.qualityColor(quality)
    property real size: 84
    property alias sprite: picture.sprite
    property alias picture: picture

    implicitWidth: size
    implicitHeight: size
    base: Qt.darker(accent, 2.3)
    border.color: accent

    Picture {
        id: picture
        anchors.fill: parent
        anchors.margins: Math.min(parent.width, parent.height) * 0.1
    }
}
