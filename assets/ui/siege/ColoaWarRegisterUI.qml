import Velmor

// The citadel before its siege: who holds it, the player's guild, the match time and the day's registration, the
// guilds that will storm it, and the way in when the siege is near.
Dialog {
    Node.controller: "ColoaWarRegisterUI"
    title: qsTr("Citadel Siege")
    dialogWidth: 1140
    dialogHeight: 700
    leading: IconButton { id: buttonHelp; icon: "icon/help" }

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        // The holder, who defends.
        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 400

            Caption { text: qsTr("Held by") }
            RowLayout {
                id: objOwnerInfo
                Layout.fillWidth: true
                spacing: Theme.gap

                Tile { id: ownerIcon; size: 72 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Value { id: ownerName; Layout.fillWidth: true; mayElide: true }
                    RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: ownerPower; Layout.fillWidth: true } }
                    RowLayout { Picture { sprite: "icon/defence"; size: 24 } Label { id: ownerStrong; Layout.fillWidth: true } }
                }
            }
            Paragraph { id: objOwnerNone; Layout.fillWidth: true; color: Theme.muted; text: qsTr("Nobody holds the citadel. Every guild attacks."); visible: false }
        }
        // The player's guild, which attacks unless it holds the citadel.
        WellColumn {
            Layout.fillWidth: true
            Layout.preferredWidth: 400

            Caption { text: qsTr("Your guild") }
            RowLayout {
                id: objMyGuildInfo
                Layout.fillWidth: true
                spacing: Theme.gap

                Tile { id: guildIcon; size: 72 }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    Value { id: guildName; Layout.fillWidth: true; mayElide: true }
                    RowLayout { Picture { sprite: "icon/power"; size: 24 } Label { id: guildPower; Layout.fillWidth: true } }
                    RowLayout { Picture { sprite: "icon/attack"; size: 24 } Label { id: guildStrong; Layout.fillWidth: true } }
                }
            }
            Paragraph { id: objGuildNone; Layout.fillWidth: true; color: Theme.muted; text: qsTr("Join a guild to take part in the siege."); visible: false }
        }
        WellColumn {
            Layout.fillWidth: false
            Layout.preferredWidth: 240

            Caption { text: qsTr("Daily match") }
            Value { id: warMatchTime }
            Caption { text: qsTr("Registration") }
            Value { id: registerTime }
            Label { id: eventStatus; visible: false }
        }
    }
    Caption { text: qsTr("Registered guilds") }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors { fill: parent; margins: Theme.smallGap }
            rowHeight: 80
            spacing: Theme.smallGap

            Template { CoLoaWarRegisteredGuildCell {} }
        }
        EmptyNote { id: objEmpty; visible: false; text: qsTr("No guild has registered yet.") }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Item {
            implicitWidth: buttonForces.implicitWidth
            implicitHeight: buttonForces.implicitHeight

            Button { id: buttonForces; anchors.fill: parent; icon: "icon/army"; text: qsTr("War Force") }
            Badge { id: objNotifyForce; visible: false }
        }
        Spacer {}
        Button { id: objBtnRegister; text: qsTr("Register"); visible: false }
        Button { id: objBtnPlay; icon: "icon/attack"; text: qsTr("Enter the Siege"); main: true; visible: false }
    }
}
