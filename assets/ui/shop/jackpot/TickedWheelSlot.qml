import Velmor

// A slot of the promotion's wheel, with a mark once it is won.
WheelSlot {
    property alias tick: tick

    Rectangle {
        id: tick
        anchors { right: parent.right; top: parent.top; margins: 2 }
        width: 36
        height: 36
        radius: 18
        color: Theme.jade
        border.color: Theme.goldLight
        border.width: 2
        visible: false

        Picture { anchors.centerIn: parent; size: 26; sprite: "icon/check" }
    }
}
