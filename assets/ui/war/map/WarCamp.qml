import Velmor

// A side's camp, drawn across the two by two cells it covers.
Item {
    default property alias content: frame.data
    property alias icon: tent.sprite

    width: 2 * 78
    height: 2 * 78

    Rectangle {
        id: frame
        anchors.fill: parent
        anchors.margins: 4
        radius: 10
        color: Qt.rgba(0, 0, 0, 0.25)
        border.color: Theme.goldDark
        border.width: 3

        Picture { id: tent; anchors.centerIn: parent; size: 104 }
    }
}
