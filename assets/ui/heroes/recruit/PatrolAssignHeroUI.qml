import Velmor

HeroChoiceDialog {
    Node.controller: "PatrolAssignHeroUI"
    title: qsTr("Patrol")
    heroHint: qsTr("Choose the hero who leads the patrol.")
    confirmText: qsTr("Send on patrol")

    WellColumn {
        FigureRow { icon: "icon/clock"; caption: qsTr("Away for"); Value { id: questDelaySeconds } }
        FigureRow { icon: "icon/experience"; caption: qsTr("Experience"); Value { id: questExpReward; color: Theme.good } }
    }
    WellColumn {
        CostRow { id: costTurn }
        CostRow { id: costGold }
    }
}
