import Velmor

// A slider that only shows. Children, such as a centred Value, lie on top.
SliderBase {
    id: bar

    property color color: Theme.jade

    Layout.fillWidth: true
    implicitWidth: 120
    implicitHeight: 22
    interactable: false

    Rectangle {
        anchors.fill: parent
        radius: Math.min(height / 2, Theme.radius)
        color: Qt.darker(Theme.well, 1.6)
        border.color: Theme.wellRim

        Face {
            x: 1
            y: 1
            width: (parent.width - 2) * bar.position
            height: parent.height - 2
            radius: parent.radius - 1
            base: bar.color
            border.color: Qt.darker(bar.color, 1.3)
            border.width: 1
        }
    }
}
