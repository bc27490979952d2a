import Velmor

Dialog {
    // A guide text.
    property int gloryHelpId: 20

    // Buttons that share a row in equal parts.
    component EvenButton: Button { Layout.fillWidth: true; Layout.preferredWidth: 1 }

    Node.controller: "SystemUI"
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonNotiSettings] }
    title: qsTr("Profile")
    dialogWidth: 1120

    RowLayout {
        spacing: Theme.gap

        ColumnLayout {
            Layout.preferredWidth: 47
            spacing: Theme.gap

            WellColumn {
                Layout.fillHeight: true
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.padding

                    Tile { size: 150; accent: Theme.gold; Picture { id: leader; anchors { fill: parent; margins: 3 } } }
                    ColumnLayout {
                        spacing: 2

                        Heading { id: warlordTitle; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
                        Value { id: leaderName; Layout.fillWidth: true }
                        RowLayout {
                            Caption { text: qsTr("Level") }
                            Value { id: roleLevel; Layout.fillWidth: true; font.pixelSize: Theme.headingText }
                        }
                    }
                }
                RowLayout {
                    Picture { size: 36; sprite: "icon/glory" }
                    Caption { text: qsTr("Glory") }
                    ProgressBar {
                        id: expBar
                        implicitHeight: 30
                        color: Theme.azure

                        Value { id: roleGlory; anchors.centerIn: parent; font.pixelSize: Theme.smallText; outlined: true }
                    }
                    IconButton { id: buttonGloryHelp; icon: "icon/help" }
                }
            }
            WellRow {
                spacing: Theme.padding

                Picture { id: kingdomIcon; size: 110; Layout.preferredWidth: 150 }
                ColumnLayout {
                    spacing: 0

                    Heading { id: kingdomName; Layout.fillWidth: true }
                    Paragraph { id: kingomEffect; font.pixelSize: Theme.smallText }
                }
            }
            RowLayout {
                spacing: Theme.gap

                EvenButton { id: buttonAssignTitle; text: qsTr("Generals' titles"); icon: "icon/rank" }
                EvenButton { id: buttonHelp; text: qsTr("Guide"); icon: "icon/guide" }
            }
        }
        ColumnLayout {
            Layout.preferredWidth: 53
            spacing: Theme.gap

            WellColumn {
                Heading { text: qsTr("Settings") }
                GridLayout {
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.smallGap

                    Toggle { id: toggleMusic; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "icon/music"; text: qsTr("Music") }
                    Toggle { id: toggleSound; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "icon/sound"; text: qsTr("Sound effects") }
                    Toggle { id: toggleNoti; Layout.fillWidth: true; Layout.preferredWidth: 1; icon: "icon/bell"; text: qsTr("Reminders") }
                    EvenButton { id: buttonNotiSettings; text: qsTr("Choose reminders") }
                }
            }
            WellColumn {
                Layout.fillHeight: true

                Heading { text: qsTr("Account") }
                RowLayout {
                    id: objWarningText

                    Picture { size: 30; sprite: "icon/warning" }
                    Paragraph {
                        text: qsTr("Link your account, or you may lose your kingdom along with this device.")
                        color: Theme.gold
                        font.pixelSize: Theme.smallText
                    }
                }
                GridLayout {
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.gap

                    EvenButton { id: buttonLinkGoogle; text: qsTr("Link Google"); icon: "icon/link"; color: Theme.azure }
                    EvenButton { id: buttonLinkFacebook; text: qsTr("Link Facebook"); icon: "icon/link"; color: Theme.azure }
                    EvenButton { id: buttonChangePassword; text: qsTr("Change password"); icon: "icon/key" }
                    EvenButton { id: buttonShare; text: qsTr("Share"); icon: "icon/share" }
                    EvenButton { id: buttonReset; text: qsTr("Reset account"); icon: "icon/refresh"; color: Theme.vermilion }
                    EvenButton { id: buttonLogOut; text: qsTr("Log out"); icon: "icon/exit" }
                }
                Badge { id: objRewardEmail; parent: buttonLinkGoogle }
                Badge { id: objRewardFB; parent: buttonLinkFacebook }
            }
        }
    }
}
