import Velmor

// The player's guild: its banner and standing on the left, its word and latest news on the right, and the doors to
// everything the guild does below.
Item {
    Node.controller: "GuildUI"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            Well {
                Layout.preferredWidth: 420
                Layout.fillHeight: true

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.smallGap

                    Item {
                        Layout.alignment: Qt.AlignHCenter
                        implicitWidth: 150
                        implicitHeight: 150

                        Tile { id: guildIcon; anchors.centerIn: parent; size: 140; picture.anchors.margins: 8 }
                        // The rank's plate hangs on the banner's corner.
                        Picture {
                            id: rankBg
                            anchors { right: parent.right; bottom: parent.bottom; margins: -6 }
                            size: 56

                            Value { id: rank; anchors.centerIn: parent; width: parent.width - 8; horizontalAlignment: Text.AlignHCenter; color: Theme.panelDark; fontSizeMode: Text.HorizontalFit; minimumPixelSize: 10 }
                        }
                    }
                    Heading { id: guildName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; mayElide: true }
                    Divider { Layout.fillWidth: true }
                    StatRow { icon: "icon/level"; caption: qsTr("Level"); Value { id: level } }
                    Label { id: president; Layout.fillWidth: true; mayElide: true }
                    Label { id: members; Layout.fillWidth: true }
                    Label { id: glory; Layout.fillWidth: true; mayElide: true }
                    Spacer {}
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        spacing: Theme.smallGap

                        RowLayout {
                            Heading { text: qsTr("Announcement"); Layout.fillWidth: true; color: Theme.gold }
                            IconButton { id: buttonEditAnnouncement; icon: "icon/edit"; visible: false }
                        }
                        Paragraph { id: announcement; Layout.fillWidth: true; Layout.fillHeight: true; wrapMode: Text.Wrap; maximumLineCount: 6; elide: Text.ElideRight; mayElide: true }
                    }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        spacing: Theme.smallGap

                        RowLayout {
                            Heading { text: qsTr("Latest News"); Layout.fillWidth: true; color: Theme.gold }
                            Button { id: buttonLogs; text: qsTr("All News") }
                        }
                        Paragraph { id: logs; Layout.fillWidth: true; Layout.fillHeight: true; wrapMode: Text.Wrap; maximumLineCount: 6; elide: Text.ElideRight; mayElide: true; font.pixelSize: Theme.smallText }
                    }
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Button { id: buttonMembers; icon: "icon/friends"; text: qsTr("Members"); Layout.fillWidth: true }
            Item {
                Layout.fillWidth: true
                implicitWidth: buttonRequests.implicitWidth
                implicitHeight: buttonRequests.implicitHeight

                Button { id: buttonRequests; anchors.fill: parent; icon: "icon/mail"; text: qsTr("Applicants") }
                Badge { id: objJoinRequest; visible: false }
            }
            Button { id: buttonContribute; icon: "icon/gold"; text: qsTr("Donate"); Layout.fillWidth: true }
            Button { id: buttonResearch; icon: "icon/research"; text: qsTr("Research"); Layout.fillWidth: true }
            Button { id: buttonShop; icon: "icon/shop"; text: qsTr("Guild Shop"); Layout.fillWidth: true }
            Button { id: buttonGuildList; icon: "icon/guild"; text: qsTr("All Guilds"); Layout.fillWidth: true }
            Button { id: buttonExit; icon: "icon/exit"; text: qsTr("Leave"); Layout.fillWidth: true; color: Theme.vermilion }
        }
    }
}
