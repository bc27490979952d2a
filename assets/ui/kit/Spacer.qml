import Velmor

// Takes the spare room of a row, or with `vertical` of a column.
Item {
    property bool vertical: false

    Layout.fillWidth: !vertical
    Layout.fillHeight: vertical
}
