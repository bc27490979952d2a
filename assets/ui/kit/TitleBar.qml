import Velmor

// The vermilion head of a Panel. Children go to its left end.
Item {
    default property alias content: leading.data
    property alias title: heading.text
    property alias titleLabel: heading
    property alias closeButton: close

    implicitHeight: 64

    // Only the upper corners are round.
    Item {
        anchors.fill: parent
        clip: true

        Face {
            width: parent.width
            height: parent.height + radius
            radius: Theme.radius + 1
            base: Qt.darker(Theme.vermilion, 1.25)
            border.width: 0
        }
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 2
        color: Theme.rim
    }
    RowLayout {
        id: leading
        x: Theme.smallGap
        anchors.verticalCenter: parent.verticalCenter
    }
    Heading {
        id: heading
        anchors.centerIn: parent
        width: parent.width - 2 * (Math.max(leading.width, close.width) + Theme.gap)
        font.pixelSize: Theme.titleText
        font.capitalization: Font.AllUppercase
        horizontalAlignment: Text.AlignHCenter
        style: Text.Raised
    }
    IconButton {
        id: close
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        width: 68
        height: parent.height
        icon: "icon/close"
        iconSize: 26
    }
}
