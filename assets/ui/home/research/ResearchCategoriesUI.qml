import Velmor

Dialog {
    Node.controller: "ResearchCategoriesUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

    TabBar {
        Tab { id: toggleManage; Layout.preferredWidth: 1; icon: "icon/castle"; text: qsTr("Governance"); checked: true }
        Tab { id: toggleArmy; Layout.preferredWidth: 1; icon: "icon/army"; text: qsTr("Army") }
        Tab { id: toggleEquip; Layout.preferredWidth: 1; icon: "icon/equipment"; text: qsTr("Equipment") }
        Tab { id: toggleHero; Layout.preferredWidth: 1; icon: "icon/hero"; text: qsTr("Heroes") }
        Tab { id: toggleFactory; Layout.preferredWidth: 1; icon: "icon/production"; text: qsTr("Industry") }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ResearchCategoryUI { id: tabManage; type: 1 }
        ResearchCategoryUI { id: tabArmy; type: 2; kingdomCells: [1, 2, 4, 3, 5] }
        ResearchCategoryUI { id: tabEquip; type: 3 }
        ResearchCategoryUI { id: tabHero; type: 4 }
        ResearchCategoryUI { id: tabFactory; type: 5; kingdomCells: [40, 41, 42, 43, 44] }
    }
}
