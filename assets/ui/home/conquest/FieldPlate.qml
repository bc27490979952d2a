import Velmor

// The name under a FieldSpot.
WellRow {
    anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter }
    padding: 5
    spacing: Theme.smallGap
    color: Theme.glass
    border.color: Theme.rim
}
