import Velmor

// In a ButtonRow all buttons are of one height and at least this wide.
Button {
    property bool red: false

    Layout.minimumWidth: 190
    implicitHeight: 60
    color: red ? Theme.vermilion : main ? Theme.jade : Theme.bronze
}
