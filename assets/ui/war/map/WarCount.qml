import Velmor

// A number of forces in a small dark pill.
Rectangle {
    property alias text: value.text
    readonly property Item label: value

    width: Math.min(70, Math.max(30, value.implicitWidth + 12))
    height: 26
    radius: 13
    color: Theme.shadow
    border.color: Theme.rim

    Value { id: value; anchors { fill: parent; leftMargin: 6; rightMargin: 6 } horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter; elide: Text.ElideRight; mayElide: true; font.pixelSize: Theme.smallText; outlined: true }
}
