import Velmor

// Abstract: the portrait, name and title that every row of the friends window starts with; the row adds the rest.
WellRow {
    default property alias extra: tail.data

    Node.controller: "FriendRow"
    spacing: Theme.gap

    Tile { id: portrait; size: 72 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Label { id: textName; Layout.fillWidth: true; mayElide: true }
        Caption { id: textGlory; Layout.fillWidth: true; mayElide: true }
    }
    RowLayout { id: tail; spacing: Theme.smallGap }
}
