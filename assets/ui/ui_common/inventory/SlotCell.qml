import Velmor

// Abstract: the square place of one piece, item or gem. A variant's children fill the square.
Item {
    id: cell

    default property alias content: square.data
    property real size: 96
    // Names what it holds, under the square.
    property bool detail: false
    property bool tappable: false
    // The variant says when there is something to name and when the place is bare.
    property bool filled: false
    property bool bare: false
    readonly property alias nameLabel: nameLabel

    implicitWidth: detail ? Math.max(size, 260) : size
    implicitHeight: size + (detail ? Theme.smallGap + nameLabel.height : 0)

    Item {
        id: square
        anchors.horizontalCenter: parent.horizontalCenter
        width: cell.size
        height: cell.size

        Well {
            anchors.fill: parent
            anchors.margins: 2
            visible: !cell.bare
            border.color: cell.filled ? Theme.rim : Theme.wellRim
            border.width: cell.filled ? 2 : 1
        }
    }
    // Only chosen cells make it: one in most grids, the picked ones where several are.
    Template {
        id: selectedPart

        Rectangle {
            id: objSelected
            anchors.fill: square
            anchors.margins: -2
            color: "transparent"
            radius: Theme.radius + 2
            border.color: Theme.goldLight
            border.width: 4
        }
    }
    Value {
        id: nameLabel
        anchors { top: square.bottom; topMargin: Theme.smallGap }
        width: cell.width
        visible: cell.detail && cell.filled
        horizontalAlignment: Text.AlignHCenter
    }
    TapArea { id: tapArea; anchors.fill: square; visible: cell.tappable }
}
