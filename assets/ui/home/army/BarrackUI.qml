import Velmor

BuildingDialog {
    id: barracks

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
    // Made the first time its tab is chosen.
    Template { id: moralePage; BarrackMoralePage { id: objTabLuyenbinh } }
}
