import Velmor

BuildingDialog {
    id: barracks

    property bool moraleSpent: false

    Node.also: ["DialogAnim", "BarrackUI"]
    dialogHeight: 690
    staffAside: true
    effectIcon: "icon/recruit"
    effectCaption: qsTr("Recruits at a time")
    effectFormat: "{0}"
    tutorialExtra: infantry.recruitButton
    // By kingdom: the soldiers each favours.
    tutorialRecruitRows: [infantry.recruitButton, archers.recruitButton, elephants.recruitButton, cavalry.recruitButton,
                          navy.recruitButton, infantry.recruitButton]

    TabBar {
        Tab { id: toggleMobinh; checked: true; icon: "icon/army"; text: qsTr("Soldiers") }
        Tab {
            id: toggleLuyenbinh
            icon: "icon/morale"
            text: qsTr("Morale")

            Badge { id: objNotiNhietHuyet; visible: false }
        }
    }
    ColumnLayout {
        id: objTabMobinh
        visible: toggleMobinh.checked
        spacing: Theme.smallGap

        BarrackSoldierCell { id: infantry; soldierType: 2; Layout.fillHeight: true }
        BarrackSoldierCell { id: archers; soldierType: 3; Layout.fillHeight: true }
        BarrackSoldierCell { id: elephants; soldierType: 4; Layout.fillHeight: true }
        BarrackSoldierCell { id: cavalry; soldierType: 5; Layout.fillHeight: true }
        BarrackSoldierCell { id: navy; soldierType: 6; Layout.fillHeight: true }
    }
    ColumnLayout {
        id: objTabLuyenbinh
        visible: toggleLuyenbinh.checked
        spacing: Theme.gap

        WellRow {
            Layout.fillHeight: true
            padding: Theme.padding
            spacing: Theme.padding

            Tile { size: 170; sprite: "icon/morale"; accent: nhiethuyet.low ? Theme.bad : Theme.rim }
            ColumnLayout {
                Layout.fillHeight: false
                spacing: Theme.padding

                MoraleGauge { id: nhiethuyet }
                Paragraph {
                    id: nhiethuyetInfo
                    text: qsTr("An army with low morale fights poorly. Train it under a strong hero to lift its spirits.")
                    color: barracks.moraleSpent ? Theme.bad : Theme.muted
                }
            }
        }
        StatRow {
            icon: "icon/train"
            caption: qsTr("Morale from one training")

            Value { id: luyenbinh; color: Theme.good }
            Button { id: buttonTrain; Layout.minimumWidth: 150; text: qsTr("Train") }
        }
    }
}
