import Velmor

// Lies over the tile of its item.
Item {
    property int timerId

    Node.controller: "RunningReadyItemTimer"
    implicitWidth: 84
    implicitHeight: 84

    // The disc reaches past the corners, so that the shade sweeps the whole square.
    Item {
        anchors.fill: parent
        anchors.margins: 4
        clip: true

        Picture {
            id: cooldownProgress
            anchors.centerIn: parent
            size: 2.4 * parent.width
            visible: false
            sprite: "icon/dot"
            tint: Theme.well
            opacity: 0.75
            fillMode: Picture.Clockwise
        }
    }
    Rectangle {
        id: readyEffect
        anchors.fill: parent
        visible: false
        color: "transparent"
        radius: Theme.radius
        border.color: Theme.good
        border.width: 3

        SparkleAnim { anchors.horizontalCenter: parent.right; anchors.verticalCenter: parent.top }
    }
    ProgressBar {
        id: readyProgress
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.smallGap }
        height: 10
        visible: false
    }
    Item {
        id: groupCanvas
        anchors.fill: parent

        Value { id: textTimer; anchors.centerIn: parent; font.pixelSize: Theme.smallText; outlined: true }
    }
}
