import Velmor

ProductionTab {
    id: tab

    property bool warns: true

    component Action: Button {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 60
    }

    Node.controller: "SoldierDetailUI"
    icon: "soldier/1"
    name: qsTr("Peasants")
    listTitle: qsTr("Training grounds")

    aside: [
        WellColumn {
            Layout.fillHeight: true
            spacing: 2

            RowLayout {
                Heading { Layout.fillWidth: true; text: qsTr("Army with peasants") }
                Value { id: totalSoldiers; font.pixelSize: Theme.headingText }
            }
            Divider {}
            Template {
                id: armyDetailCells

                RowLayout {
                    Node.controller: "SoldierArmyDetailCell"
                    spacing: Theme.gap

                    Picture { id: soldierIcon; size: 36 }
                    Label { id: soldierName; Layout.fillWidth: true; color: Theme.muted }
                    Value { id: soldierAmount }
                }
            }
        },
        WellColumn {
            MoraleGauge { id: moraleGauge; warns: tab.warns }
            Paragraph {
                id: infoNhietHuyet
                visible: tab.warns
                text: qsTr("An army with low morale fights poorly.")
                color: moraleGauge.low ? Theme.bad : Theme.muted
                font.pixelSize: Theme.smallText
            }
        },
        RowLayout {
            Layout.fillHeight: false
            Layout.topMargin: Theme.smallGap
            spacing: Theme.gap

            Action {
                id: buttonTrain
                icon: "icon/train"
                text: qsTr("Train")

                Badge { id: notiNhietHuyet; parent: buttonTrain }
            }
            Action {
                id: buttonRecruit
                main: true
                icon: "icon/recruit"
                text: qsTr("Recruit")

                Badge { id: notiRecruitSoldier; parent: buttonRecruit }
            }
        }
    ]
}
