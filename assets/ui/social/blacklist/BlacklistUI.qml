import Velmor

// The players whose lines the player does not see.
Dialog {
    Node.controller: "BlacklistUI"
    title: qsTr("Blacklist")
    dialogWidth: 820
    dialogHeight: 640

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Input { id: inputUserId; Layout.fillWidth: true; placeholder: qsTr("Id of the player to block"); limit: 32 }
        Button { id: buttonAdd; text: qsTr("Block"); icon: "social/block"; color: Theme.vermilion }
    }
    Caption { id: textCount; Layout.fillWidth: true; mayElide: true }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: tableBlocked
            anchors { fill: parent; margins: Theme.smallGap }
            rowHeight: 76
            spacing: Theme.smallGap
            emptyText: qsTr("You have blocked nobody. Tap a name in the chat to block its player.")

            Template { BlacklistRow {} }
        }
    }
}
