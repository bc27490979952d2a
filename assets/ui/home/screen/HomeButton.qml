import Velmor

// Half the home is made of these, so one that is switched off keeps a trace of its colour.
RoundButton {
    id: button

    property alias badge: badge
    property alias plate: plate

    implicitWidth: 104
    label.width: width - 4
    label.horizontalAlignment: Text.AlignHCenter
    label.outlined: false
    label.z: 1
    label.font.pixelSize: Theme.smallestText
    picture.grey: false
    picture.opacity: dimmed ? 0.75 : 1

    Badge { id: badge; anchors.margins: -1; visible: false }
    // The name would be lost over the map without it.
    Rectangle {
        id: plate
        parent: button
        anchors.horizontalCenter: parent.horizontalCenter
        y: button.label.y
        width: Math.min(button.width - 2, button.label.contentWidth + 16)
        height: button.label.height
        radius: Theme.radius
        color: Theme.glass
    }
}
