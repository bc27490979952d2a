import Velmor

// The players who ask to join the guild.
Dialog {
    Node.controller: "GuildApproveRequestsUI"
    title: qsTr("Join Requests")
    dialogWidth: 1000
    dialogHeight: 660

    RowLayout {
        Caption { text: qsTr("Applicants") }
        Value { id: requestCount }
    }
    Table {
        id: table
        Layout.fillWidth: true
        Layout.fillHeight: true
        rowHeight: 92
        spacing: Theme.smallGap

        Template { GuildRequestRow {} }
        EmptyNote { id: objEmpty; parent: table; visible: false; text: qsTr("Nobody is asking to join the guild right now.") }
    }
}
