import Velmor

Item {
    Node.controller: "RecruitHeroTabSummon"
    anchors.fill: parent

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Table {
                id: table
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                columns: 5
                rowHeight: 150
                spacing: Theme.smallGap
                emptyText: qsTr("No hero of your kingdom can be summoned.")

                Template { SummonHeroSelectCell {} }
            }
        }
        Panel {
            Layout.preferredWidth: 400
            Layout.fillWidth: false
            Layout.fillHeight: true

            ColumnLayout {
                id: objDetail
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.gap

                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.smallGap

                    Heading { id: heroName; Layout.fillWidth: true }
                    IconButton { id: buttonHelp; icon: "icon/help" }
                }
                RowLayout {
                    Layout.fillHeight: false
                    spacing: Theme.gap

                    Face {
                        implicitWidth: 132
                        implicitHeight: 132
                        base: Theme.panelDark
                        border.color: Theme.gold

                        Picture { id: heroImage; anchors.fill: parent; anchors.margins: 8 }
                    }
                    ColumnLayout {
                        spacing: 2

                        Stat { icon: "attribute/3"; caption: qsTr("Intelligence"); Value { id: heroIntel } }
                        Stat { icon: "attribute/1"; caption: qsTr("Strength"); Value { id: heroStrength } }
                        Stat { icon: "attribute/2"; caption: qsTr("Agility"); Value { id: heroAgi } }
                        Stat { icon: "attribute/4"; caption: qsTr("Troops"); Value { id: heroSoldiers } }
                    }
                }
                Item { Layout.fillHeight: true }
                Face {
                    id: objPromotion
                    Layout.fillWidth: true
                    implicitHeight: promotionText.implicitHeight + Theme.gap
                    base: Theme.jade
                    border.color: Theme.gold
                    visible: false

                    Paragraph {
                        id: promotionText
                        anchors.centerIn: parent
                        width: parent.width - 2 * Theme.gap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: Theme.smallText
                        text: qsTr("Your first summons costs a fifth of the price!")
                    }
                }
                WellRow {
                    Layout.fillHeight: false

                    Picture { id: ticketImage; size: 36 }
                    Label { Layout.fillWidth: true; color: Theme.muted; text: qsTr("Summoning Tokens") }
                    Value { id: cost }
                }
                DialogButton { id: objButtonSummon; Layout.fillWidth: true; main: true; text: qsTr("Summon the hero") }
                WellRow {
                    id: objOwned
                    Layout.fillHeight: false
                    Layout.preferredHeight: 60
                    visible: false

                    Picture { size: 30; sprite: "icon/check" }
                    Label { Layout.fillWidth: true; color: Theme.good; text: qsTr("Already serves you") }
                }
            }
        }
    }

    component Stat: FigureRow {
        picture.size: 30
        label.font.pixelSize: Theme.smallText
    }
}
