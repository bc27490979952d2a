import Velmor

// One slot of a lucky wheel: its reward, the border that the spin lights, and a mark once it is won. The prize slot
// shows the wheel's cash prize in place of a reward.
Item {
    id: slot

    property real size: 112
    property bool prize: false
    property alias cell: cell
    property alias border: border
    property alias tick: tick

    implicitWidth: size
    implicitHeight: size

    Well { anchors.fill: parent }
    GiftItemCell {
        id: cell
        anchors.centerIn: parent
        size: slot.size - 16
        visible: !slot.prize
    }
    Tile {
        anchors.centerIn: parent
        size: slot.size - 16
        accent: Theme.gold
        sprite: "jackpot/prize"
        visible: slot.prize

        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
            text: qsTr("JACKPOT")
            font.pixelSize: Theme.smallestText
            outlined: true
        }
    }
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
    Rectangle {
        id: border
        anchors.fill: parent
        anchors.margins: -3
        radius: Theme.radius + 2
        color: "#33FFE066"
        border.color: Theme.goldLight
        border.width: 5
        visible: false
    }
}
