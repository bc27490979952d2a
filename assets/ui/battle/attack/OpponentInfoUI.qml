import Velmor

// Another player: who they are, their warlord and guild, and what the player may do to them.
Dialog {
    Node.controller: "OpponentInfoUI"
    title: qsTr("Player")
    dialogWidth: 920

    RowLayout {
        spacing: Theme.padding

        ColumnLayout {
            Layout.preferredWidth: 190
            Layout.fillWidth: false
            spacing: Theme.smallGap

            Tile { id: leaderTile; size: 150; Layout.alignment: Qt.AlignHCenter; quality: 4 }
            Caption { text: qsTr("Warlord"); color: Theme.muted; Layout.alignment: Qt.AlignHCenter }
            Value { id: leaderName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; elide: Text.ElideRight }
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.preferredWidth: 420
            spacing: Theme.smallGap

            Heading { id: opponentName; Layout.fillWidth: true; font.pixelSize: Theme.headingText; wrapMode: Text.Wrap }
            StatRow { icon: "icon/glory"; caption: qsTr("Title"); Value { id: gloryLevel } }
            StatRow { icon: "icon/flag"; caption: qsTr("Kingdom"); Value { id: kingdom } }
            ColumnLayout {
                id: objGuild
                spacing: Theme.smallGap

                RowLayout {
                    spacing: Theme.smallGap

                    Picture { id: guildIcon; size: 36 }
                    Value { id: guildName; Layout.fillWidth: true; elide: Text.ElideRight; color: Theme.gold }
                }
                StatRow { icon: "icon/guild"; caption: qsTr("Rank"); Value { id: guildFunc } }
            }
            RowLayout {
                id: objShield
                spacing: Theme.smallGap
                visible: false

                Picture { size: 30; sprite: "icon/defence" }
                Caption { text: qsTr("Shielded for") }
                Value { id: shieldTimer; color: Theme.info }
            }
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        Notice { id: objRequireGloryLevel2; text: qsTr("Reach level 3 to attack or scout other players.") }
        Notice { id: objRequireGloryLevel; text: qsTr("You may only attack or scout players of your level or one above.") }
        Notice { id: objSameGuild; text: qsTr("This player is in your guild.") }
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.smallGap

        Caption { text: qsTr("Turns to scout"); color: Theme.muted }
        Picture { size: 26; sprite: "icon/turn" }
        Value { id: costSpy; Layout.rightMargin: Theme.gap }
        Caption { text: qsTr("Turns to attack"); color: Theme.muted }
        Picture { size: 26; sprite: "icon/turn" }
        Value { id: costAttack }
    }
    ButtonRow {
        DialogButton { id: objAddFriend; text: qsTr("Add Friend"); icon: "icon/friends" }
        DialogButton { id: buttonMessage; text: qsTr("Message"); icon: "icon/mail" }
        DialogButton {
            id: objBtnSpy
            property bool interactableInDisabled: false
            text: qsTr("Scout")
            icon: "icon/scout"

            Picture {
                id: objLockSpy
                size: 26
                sprite: "icon/lock"
                visible: false
            }
        }
        DialogButton {
            id: objBtnAtk
            main: true
            text: qsTr("Attack")
            icon: "icon/attack"

        }
    }

    readonly property Item leaderImage: leaderTile.picture

    component Notice: Caption {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Theme.caution
        visible: false
    }
}
