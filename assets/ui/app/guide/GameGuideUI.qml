import Velmor

Dialog {
    Node.controller: "GameGuideUI"
    title: qsTr("Game Guide")
    dialogWidth: 1080
    dialogHeight: 620

    // In the order of the groups' ids.
    property list<Item> toggles: [tabKingdom, tabCastles, tabArmy, tabHeroes]

    TabBar {
        Tab { id: tabKingdom; icon: "icon/flag"; text: qsTr("Kingdom") }
        Tab { id: tabCastles; icon: "icon/castle"; text: qsTr("Castles") }
        Tab { id: tabArmy; icon: "icon/army"; text: qsTr("Army") }
        Tab { id: tabHeroes; icon: "icon/hero"; text: qsTr("Heroes") }
        Tab { id: toggleCredits; icon: "icon/info"; text: qsTr("Credits") }
    }
    GameGuideTab { id: guideContent }
    GuideCredits { id: credits; visible: false }
}
