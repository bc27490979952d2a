import Velmor

// A kingdom's capital on the map of the realm. `spot` is its place, as a share of the map's size.
TapArea {
    id: marker
    property int kingdomId: 1
    property point spot: Qt.point(0.5, 0.5)
    property bool selected: false

    x: spot.x * parent.width - width / 2
    y: spot.y * parent.height - height / 2
    implicitWidth: 144
    implicitHeight: 136

    Rectangle {
        anchors.centerIn: capital
        width: 128
        height: width
        radius: width / 2
        visible: marker.selected
        color: Qt.alpha(Theme.goldLight, 0.3)
        border.color: Theme.goldLight
        border.width: 3
    }
    Picture {
        id: capital
        anchors.horizontalCenter: parent.horizontalCenter
        size: 100
        sprite: "capital/" + marker.kingdomId
    }
    Face {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 38
        base: marker.selected ? Theme.vermilion : Theme.panelLight

        Heading { anchors { fill: parent; margins: Theme.smallGap } horizontalAlignment: Text.AlignHCenter; text: marker.text; font.pixelSize: 21 }
    }
}
