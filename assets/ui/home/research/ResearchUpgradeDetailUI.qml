import Velmor

ResearchLevelDialog {
    Node.controller: "ResearchUpgradeDetailUI"
    tutorial: TutorialClickUI { regionRects: [buttonClose, buttonResearch] }

    Paragraph {
        id: requireNone
        visible: false
        text: qsTr("Your scholars have nothing more to learn here.")
        color: Theme.gold
        horizontalAlignment: Text.AlignHCenter
    }
    ColumnLayout {
        id: groupUpgrade
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            WellColumn {
                Layout.preferredWidth: 1
                Layout.fillHeight: true

                Caption { text: qsTr("Requirements") }
                ResearchRequirement { id: slotRequirement; text: qsTr("A free research slot") }
                Template { id: requirements; ResearchRequirement {} }
                Spacer { vertical: true }
            }
            WellColumn {
                Layout.preferredWidth: 1
                Layout.fillHeight: true

                Caption { text: qsTr("Cost") }
                CostRow { id: costGold }
                CostRow { id: costFood }
                FigureRow { icon: "icon/clock"; caption: qsTr("Time"); Value { id: timer } }
                Spacer { vertical: true }
            }
        }
        ButtonRow {
            DialogButton {
                id: buttonInstant
                text: qsTr("At once")

                Picture { size: 30; sprite: "icon/diamond" }
                Value { id: costCash }
            }
            DialogButton { id: buttonResearch; Layout.minimumWidth: 260; text: qsTr("Research"); main: true }
        }
    }
}
