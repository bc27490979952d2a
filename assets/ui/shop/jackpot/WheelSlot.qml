import Velmor

// One slot of a lucky wheel: its reward and the border that the spin lights. With `prize` it shows the wheel's cash
// prize in place of the reward.
Item {
    id: slot

    default property alias content: slot.data
    property real size: 120
    property bool prize: false
    property alias cell: cell
    property alias border: border

    implicitWidth: size
    implicitHeight: size

    Well { anchors.fill: parent }
    GiftItemCell {
        id: cell
        anchors.centerIn: parent
        size: slot.size - 16
        visible: !slot.prize
    }
    Rectangle {
        id: border
        anchors.fill: parent
        anchors.margins: -3
        z: 1
        radius: Theme.radius + 2
        color: "#33FFE066"
        border.color: Theme.goldLight
        border.width: 5
        visible: false
    }
}
