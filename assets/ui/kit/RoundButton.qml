import Velmor

// A medallion with its caption below. Children, such as a Badge, sit on the medallion.
TapArea {
    id: button

    default property alias content: medallion.data
    property alias icon: picture.sprite
    property alias picture: picture
    property alias label: label
    property real size: 64
    property color color: Qt.darker(Theme.bronze, 1.5)
    readonly property bool dimmed: grey || !interactable

    implicitWidth: Math.max(size, label.implicitWidth)
    implicitHeight: size + (label.visible ? label.implicitHeight - 4 : 0)

    Face {
        id: medallion
        anchors.horizontalCenter: parent.horizontalCenter
        width: button.size
        height: button.size
        radius: button.size / 2
        scale: button.pressed ? 0.93 : 1
        base: button.dimmed ? Qt.tint(button.color, Qt.alpha(Theme.well, 0.55)) : button.color
        border.color: button.dimmed ? Theme.rim : Theme.gold

        Picture { id: picture; anchors.centerIn: parent; size: button.size * 0.62; grey: button.dimmed }
    }
    Value {
        id: label
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        visible: text !== ""
        text: button.text
        color: button.dimmed ? Theme.disabled : Theme.text
        font.pixelSize: Theme.smallText
        outlined: true
    }
}
