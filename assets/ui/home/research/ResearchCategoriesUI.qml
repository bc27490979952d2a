import Velmor

Dialog {
    Node.controller: "ResearchCategoriesUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true
    // By kingdom: the training of the soldiers each favours.
    tutorial: TutorialClickUI { regionRects: [buttonClose]; kingdomMainSoldierResearchCells: [1, 2, 4, 3, 5, 1] }

    TabBar {
        Tab { id: toggleManage; icon: "icon/castle"; text: qsTr("Governance") }
        Tab { id: toggleArmy; icon: "icon/army"; text: qsTr("Army") }
        Tab { id: toggleEquip; icon: "icon/equipment"; text: qsTr("Equipment") }
        Tab { id: toggleHero; icon: "icon/hero"; text: qsTr("Heroes") }
        Tab { id: toggleFactory; icon: "icon/production"; text: qsTr("Industry") }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ResearchCategoryUI { id: tabManage; visible: false; type: 1 }
        ResearchCategoryUI { id: tabArmy; visible: false; type: 2; kingdomCells: [1, 2, 4, 3, 5] }
        ResearchCategoryUI { id: tabEquip; visible: false; type: 3 }
        ResearchCategoryUI { id: tabHero; visible: false; type: 4 }
        ResearchCategoryUI { id: tabFactory; visible: false; type: 5; kingdomCells: [40, 41, 42, 43, 44] }
    }
}
