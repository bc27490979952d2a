import Velmor

BarrackJobDialog {
    readonly property string leftFormat: qsTr("{0} left")
    readonly property Item materialName: materialRow.label

    component SoldierTab: Tab {
        required property int soldierType

        icon: interactable ? "soldier/" + soldierType : "icon/lock"
    }

    Node.controller: "BarrackRecruitSoldierUI"
    tutorialConfirm: recruiting.recruitButton
    amountIcon: "icon/recruit"
    amountCaption: qsTr("Recruits")
    leaderHint: qsTr("Choose a hero to lead. The stronger the hero, the more recruits.")

    header: TabBar {
        id: toggles

        SoldierTab { soldierType: 2 }
        SoldierTab { soldierType: 3 }
        SoldierTab { soldierType: 4 }
        SoldierTab { soldierType: 5 }
        SoldierTab { soldierType: 6 }
    }
    costs: [
        CostRow { id: foodCost },
        FigureRow { id: soldierRow; Value { id: totalSoldiers; color: Theme.good } }
    ]
    figures: [
        FigureRow { icon: "icon/peasant"; caption: qsTr("Peasants left"); Value { id: peasants } },
        FigureRow { id: materialRow; Value { id: materialLeft } }
    ]

    Spacer { vertical: true }
    RecruitControl { id: recruiting; main: true }
}
