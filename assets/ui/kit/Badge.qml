import Velmor

// The red dot on its parent's upper right corner, with a count if its "label" is given one.
Rectangle {
    property alias text: label.text
    property alias label: label

    anchors.right: parent.right
    anchors.top: parent.top
    anchors.margins: -3
    width: Math.max(height, label.implicitWidth + 12)
    height: label.text === "" ? 20 : 26
    radius: height / 2
    color: Theme.alert
    border.color: Theme.text
    border.width: 2

    Value { id: label; anchors.centerIn: parent; font.pixelSize: Theme.smallestText }
}
