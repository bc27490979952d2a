import Velmor

// Needs a width of 440, or 540 with children: these, such as a button, stand at the right of the portrait's row.
Well {
    id: panel

    default property alias content: trailing.data
    property alias emptyText: emptyLabel.text
    // Leaves the skill out.
    property bool compact: false

    component Stat: IconValue {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        iconSize: 26
        label.font.pixelSize: Theme.smallText
    }

    Node.controller: "HeroAssignDetail"
    Layout.fillWidth: true
    implicitWidth: 440
    // The same with and without a hero, so that nothing moves when one is picked.
    implicitHeight: compact ? 140 : 212

    readonly property Item strength: strengthStat.label
    readonly property Item intelligence: intelligenceStat.label
    readonly property Item agility: agilityStat.label
    readonly property Item soldier: soldierStat.label

    // Not among the default children, which go to `trailing`.
    data: [
        ColumnLayout {
            id: objHeroDetail
            anchors.fill: parent
            anchors.margins: Theme.gap
            visible: false
            spacing: Theme.smallGap

            RowLayout {
                Layout.maximumHeight: 30
                spacing: Theme.gap

                Heading { id: heroName; Layout.fillWidth: true; Layout.maximumHeight: 30; font.pixelSize: 24 }
                RowLayout {
                    id: objProficiency
                    Layout.fillWidth: false
                    visible: false

                    Caption { text: qsTr("Proficiency"); font.pixelSize: Theme.smallestText }
                    Value { id: proficiency; font.pixelSize: Theme.smallText }
                }
            }
            RowLayout {
                id: portraitRow
                Layout.rightMargin: trailing.width > 0 ? trailing.width + Theme.smallGap : 0
                spacing: Theme.gap

                HeroDetailCell { id: heroDetail; size: 80 }
                GridLayout {
                    columns: 2

                    Stat { id: strengthStat; icon: "attribute/1" }
                    Stat { id: intelligenceStat; icon: "attribute/3" }
                    Stat { id: agilityStat; icon: "attribute/2" }
                    Stat { id: soldierStat; icon: "attribute/4" }
                }
            }
            RowLayout {
                visible: !panel.compact
                spacing: Theme.gap

                Picture { id: skillIcon; size: 52 }
                ColumnLayout {
                    spacing: 0

                    Value { id: skillName; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
                    Paragraph {
                        id: skillInfo
                        color: Theme.muted
                        font.pixelSize: Theme.smallestText
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        mayElide: true
                    }
                }
            }
        },
        RowLayout {
            id: objHeroEmpty
            anchors.fill: parent
            anchors.margins: Theme.gap
            anchors.rightMargin: trailing.width + 2 * Theme.gap
            spacing: Theme.gap

            Tile { size: 96; sprite: "icon/hero"; picture.grey: true; opacity: 0.45 }
            Paragraph { id: emptyLabel; text: qsTr("No hero chosen"); color: Theme.muted; font.italic: true }
        },
        Column {
            id: trailing
            anchors.right: parent.right
            anchors.rightMargin: Theme.gap
            y: objHeroEmpty.visible ? (parent.height - height) / 2 : Theme.gap + portraitRow.y + (portraitRow.height - height) / 2
            spacing: Theme.smallGap
        }
    ]
}
