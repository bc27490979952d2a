import Velmor

// Re-rolls the hero's skill within a group: the frame runs over the group's skills and stops on the server's pick.
Dialog {
    Node.controller: "HeroChangeSkillUI"
    // Icons in each row of the grid: the most that any group's layout asks for.
    property int iconsPerRow: 10
    // The ease of the spin, a TweenType: 11 slows down like a wheel.
    property int tweenType: 11

    title: qsTr("Change skill")
    dialogWidth: 1180
    dialogHeight: 690
    leading: IconButton { id: buttonHelp; icon: "icon/help" }

    TabBar {
        Tab { id: toggleAll; text: qsTr("All") }
        Tab { id: toggleProduction; icon: "icon/production"; text: qsTr("Production") }
        Tab { id: toggleCP; icon: "icon/attack"; text: qsTr("Tactics") }
        Tab { id: toggleML; icon: "icon/scout"; text: qsTr("Stratagems") }
        Tab { id: toggleSoldier; icon: "icon/army"; text: qsTr("Soldiers") }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        WellColumn {
            Layout.fillWidth: false
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            padding: Theme.padding
            spacing: Theme.gap

            Tile { id: skillIcon; Layout.alignment: Qt.AlignHCenter; size: 108; accent: Theme.gold }
            Heading { id: skillName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap }
            Paragraph { id: skillDescription; Layout.fillHeight: true; color: Theme.muted; font.pixelSize: Theme.smallText }
            RowLayout {
                id: costFree
                Layout.alignment: Qt.AlignHCenter
                visible: false

                Picture { size: 30; sprite: "icon/gift" }
                Value { id: costFreeText; color: Theme.good }
            }
            RowLayout {
                id: costCashHolder
                Layout.alignment: Qt.AlignHCenter

                Picture { size: 30; sprite: "icon/diamond" }
                Value { id: costCash }
            }
            Button { id: buttonChange; Layout.fillWidth: true; main: true; icon: "icon/refresh"; text: qsTr("Change") }
            Button { id: buttonAuto; Layout.fillWidth: true; icon: "icon/skip"; text: qsTr("Automatic") }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            ColumnLayout {
                id: skillRootTransforms
                anchors.centerIn: parent
                spacing: 6

            RowLayout {
                spacing: 6

                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
            }
            RowLayout {
                spacing: 6

                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
            }
            RowLayout {
                spacing: 6

                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
            }
            RowLayout {
                spacing: 6

                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
            }
            RowLayout {
                spacing: 6

                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
                HeroSkillTile {}
            }
            }
        }
    }
}
