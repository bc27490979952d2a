import Velmor

// A building in its yard, in a frame of any shape. A controller reaches the building as "id.picture".
Item {
    id: portrait

    property alias picture: picture
    // Where the building meets the ground.
    readonly property real groundY: Math.max(0.68 * height, picture.height)

    implicitWidth: 220
    implicitHeight: 160

    Item {
        anchors { fill: parent; margins: 2 }
        clip: true

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(parent.height - size, Math.min(0, portrait.groundY - 0.68 * size))
            size: Math.max(portrait.width, portrait.height)
            sprite: "town/vista"
        }
    }
    Picture {
        id: picture
        anchors.horizontalCenter: parent.horizontalCenter
        y: portrait.groundY - 0.95 * size
        size: Math.min(portrait.width, portrait.height) - Theme.gap
    }
    Rectangle { anchors.fill: parent; color: "transparent"; radius: 4; border { color: Theme.rim; width: 3 } }
}
