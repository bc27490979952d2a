import Velmor

// A number of forces in a small dark pill.
Rectangle {
    property alias text: value.text
    readonly property Item label: value

    width: Math.max(30, value.implicitWidth + 12)
    height: 26
    radius: 13
    color: Theme.shadow
    border.color: Theme.rim

    Value { id: value; anchors.centerIn: parent; font.pixelSize: Theme.smallText; outlined: true }
}
