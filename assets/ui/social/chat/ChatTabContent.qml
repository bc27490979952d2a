import Velmor

// The lines of one channel, the newest at the bottom.
Item {
    property alias emptyText: tableLines.emptyText

    Node.controller: "ChatTabContent"
    anchors.fill: parent

    Table {
        id: tableLines
        anchors { fill: parent; margins: Theme.smallGap }
        spacing: 0
        emptyText: qsTr("Nothing has been said here yet.")

        Template { ChatLine {} }
    }
    // Lays out lines at the width of the table's cells, to learn their heights.
    ChatLine {
        id: lineMeasure
        width: tableLines.width - tableLines.gutter
        opacity: 0
    }
}
