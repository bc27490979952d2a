import Velmor

// The written report of a battle.
Dialog {
    id: report

    property color colorWin: "#4FE05A"
    property color colorLose: "#FF5A48"
    property string sprShield: "icon/defence"
    property bool defender: false

    Node.controller: "BattleReportUI"
    title: qsTr("Battle Report")
    dialogWidth: 1120
    dialogHeight: 700

    ScrollColumn {
        WellRow {
            Layout.fillWidth: true
            spacing: Theme.gap

            Picture { id: reportType; size: 56; sprite: "icon/attack" }
            Heading { id: reportResult; Layout.fillWidth: true; font.pixelSize: Theme.titleText }
            Picture { id: iconSeason; size: 44 }
        }
        ColumnLayout {
            id: rectRewards
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Label { id: rewardsResult; font.bold: true }
            Flow {
                Layout.fillWidth: true
                spacing: Theme.gap
                Template { id: sampleResource; GiftResourceCell {} }
            }
        }
        RowLayout {
            id: rootHeroes
            Layout.fillWidth: true
            spacing: Theme.gap

            BattleReportPlayer { id: leftPlayer }
            Picture { Layout.alignment: Qt.AlignTop; Layout.topMargin: 40; size: 48; sprite: "icon/battle" }
            BattleReportPlayer { id: rightPlayer; isDefender: true }
        }
        Caption { text: qsTr("Battle log"); color: Theme.gold }
        Well {
            id: scriptRoot
            Layout.fillWidth: true
            implicitHeight: scriptDetail.implicitHeight + 2 * Theme.gap

            Paragraph { id: scriptDetail; x: Theme.gap; y: Theme.gap; width: parent.width - 2 * Theme.gap }
        }
    }
    ButtonRow {
        DialogButton { id: objBtnRevenge; text: qsTr("Revenge"); icon: "icon/attack"; red: true }
    }
}
