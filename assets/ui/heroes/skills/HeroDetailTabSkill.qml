import Velmor

// The skills tab of the hero detail: three tactics, three stratagems and the hero's skill.
Item {
    component SlotGroup: WellColumn {
        property alias caption: heading.text

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        padding: Theme.gap

        Heading { id: heading; Layout.alignment: Qt.AlignHCenter }
    }

    Node.controller: "HeroDetailTabSkill"
    anchors.fill: parent
    visible: false

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        GridLayout {
            Layout.fillWidth: true
            columns: parent.width >= 820 ? 2 : 1
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            SlotGroup {
                caption: qsTr("Tactics")

                RowLayout {
                    id: chienphapImages
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    HeroTacticSlot {}
                    HeroTacticSlot {}
                    HeroTacticSlot {}
                }
            }
            SlotGroup {
                caption: qsTr("Stratagems")

                RowLayout {
                    id: muuluocImages
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    HeroTacticSlot {}
                    HeroTacticSlot {}
                    HeroTacticSlot {}
                }
            }
        }
        Well {
            Layout.fillWidth: true
            implicitHeight: Math.max(200, groupSkill.implicitHeight + 2 * Theme.padding)

            EmptyNote { visible: !groupSkill.visible; text: qsTr("This hero has no skill.") }
            ColumnLayout {
                id: groupSkill
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                RowLayout {
                    spacing: Theme.padding

                    Tile { id: skillImage; size: 96; accent: Theme.gold }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        RowLayout {
                            Heading { id: skillName; Layout.fillWidth: true; elide: Text.ElideRight }
                            Caption { text: qsTr("Level") }
                            Value { id: skillLevel; color: Theme.gold; font.pixelSize: Theme.headingText }
                        }
                        Paragraph { id: skillEffect; font.pixelSize: Theme.smallText }
                        Paragraph {
                            id: skillInfo
                            color: Theme.muted
                            font.pixelSize: Theme.smallText
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                }
                RowLayout {
                    spacing: Theme.gap

                    Caption { text: qsTr("Skill exp") }
                    ProgressBar {
                        id: skillExpBar
                        Layout.fillWidth: true
                        implicitHeight: 30
                        color: Theme.azure

                        Value { id: skillExp; anchors.centerIn: parent; font.pixelSize: Theme.smallText }
                    }
                    Button { id: objIncSkillExp; icon: "icon/upgrade"; text: qsTr("Study") }
                    Button { id: objChangeSkill; main: true; icon: "icon/refresh"; text: qsTr("Change") }
                }
            }
        }
        Spacer { vertical: true }
    }
}
