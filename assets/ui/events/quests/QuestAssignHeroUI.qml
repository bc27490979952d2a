import Velmor

HeroChoiceDialog {
    Node.controller: "QuestAssignHeroUI"
    title: qsTr("Timed Quest")
    heroHint: qsTr("Choose the hero who takes on the quest.")
    confirmText: qsTr("Send out")

    WellColumn {
        TimeLimitQuestText { id: quest; stacked: true }
    }
}
