import Velmor

// The chat window: the channels on the left, the lines of the chosen one on the right, and the panel of a tapped name.
Dialog {
    Node.controller: "ChatUI"
    title: qsTr("Chat")
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14

    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: 320
            Layout.maximumWidth: 320
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Table {
                id: tableChannels
                rowHeight: 64
                spacing: Theme.smallGap

                Template { id: rowCommon; ChatCommonChannelRow {} }
                Template { id: rowPrivate; ChatPrivateRow {} }
                Template { id: rowAddPrivate; ChatActionRow { icon: "icon/plus"; text: qsTr("New private chat") } }
                Template { id: rowFindTeacher; ChatActionRow { icon: "social/teacher"; text: qsTr("Call for a teacher") } }
                Template { id: rowFindStudent; ChatActionRow { icon: "social/student"; text: qsTr("Call for students") } }
                Template { id: rowFindGuild; ChatActionRow { icon: "icon/guild"; text: qsTr("Look for a guild") } }
                Template { id: rowInviteMember; ChatActionRow { icon: "social/call"; text: qsTr("Recruit for the guild") } }
            }
            WellRow {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Picture { size: 30; sprite: "social/block" }
                Caption { text: qsTr("Blocked"); Layout.fillWidth: true; mayElide: true }
                Value { id: textBlacklistCount; text: "0/0" }
                Button { id: buttonBlacklist; text: qsTr("Manage") }
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.smallGap

            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ChatTabContent { id: tabWorld; visible: false }
                ChatTabContent { id: tabGuild; visible: false; emptyText: qsTr("Your guild has said nothing yet.") }
                ChatTabContent { id: tabPrivate; visible: false; emptyText: qsTr("Say hello. Only the two of you can read this.") }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.smallGap

                Input { id: inputChat; Layout.fillWidth: true; limit: 128; keepsFocus: true; placeholder: qsTr("Write a message") }
                Button { id: buttonSend; text: qsTr("Send"); icon: "social/send"; main: true }
            }
        }
    }

    // Over the whole window while a sender's name is tapped; a tap beside the panel hides it.
    data: [
        Item {
            id: panelOpponent
            parent: frame
            anchors.fill: parent
            visible: false
            z: 10

            TapArea { id: buttonHideOpponent; anchors.fill: parent }
            Panel {
                id: opponentContent
                x: (parent.width - width) / 2
                y: (parent.height - height) / 2
                width: 440
                height: opponentColumn.implicitHeight + 2 * Theme.padding

                Blocker {}
                ColumnLayout {
                    id: opponentColumn
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: Theme.smallGap

                    RowLayout {
                        Paragraph { id: opponentName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
                        IconButton { id: buttonCloseOpponent; icon: "icon/close"; Layout.alignment: Qt.AlignTop }
                    }
                    Button { id: buttonOpponentChat; Layout.fillWidth: true; icon: "icon/chat"; text: qsTr("Private Chat") }
                    Button { id: buttonOpponentInfo; Layout.fillWidth: true; icon: "social/profile"; text: qsTr("Profile") }
                    Button { id: buttonOpponentFriend; Layout.fillWidth: true; icon: "icon/friends"; text: qsTr("Add Friend") }
                    Button { id: buttonOpponentTeacher; Layout.fillWidth: true; icon: "social/teacher"; text: " " }
                    Button { id: buttonOpponentBlock; Layout.fillWidth: true; icon: "social/block"; text: qsTr("Block"); color: Theme.vermilion }
                }
            }
        }
    ]
}
