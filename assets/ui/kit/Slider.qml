import Velmor

SliderBase {
    id: slider

    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: Theme.touch
    inset: handle.width / 2

    ProgressBar {
        anchors.centerIn: parent
        width: parent.width - handle.width
        height: 16
        value: slider.position
        color: slider.interactable ? Theme.goldDark : Theme.ash
    }
    Face {
        id: handle
        anchors.verticalCenter: parent.verticalCenter
        x: (parent.width - width) * slider.position
        width: 36
        height: 36
        radius: 18
        base: slider.interactable ? Theme.vermilion : Theme.ash
    }
}
