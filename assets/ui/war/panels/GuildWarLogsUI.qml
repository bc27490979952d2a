import Velmor

// The war's fights and item uses, newest first, as they stood when it was opened.
Dialog {
    Node.controller: "GuildWarLogsUI"
    title: qsTr("War Log")
    dialogWidth: 1120
    dialogHeight: 700

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors.fill: parent
            rowHeight: 72
            spacing: Theme.smallGap

            Template { id: rowWithTile; GuildWarLogRow {} }
            Template { id: rowWithoutTile; GuildWarLogRowNoTile {} }
        }
        EmptyNote { id: emptyNote; text: qsTr("Nothing has happened in this war yet."); visible: false }
    }
}
