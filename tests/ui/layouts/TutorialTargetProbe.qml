import Velmor

// A screen that offers each sort of click target, for the resolver and the click hook.
Item {
    anchors.fill: parent

    RowLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        ColumnLayout {
            Layout.alignment: Qt.AlignTop
            spacing: 12

            Button { id: build; text: "Build" }
            Item {
                id: cell
                implicitWidth: 160
                implicitHeight: 60
                TapArea { id: cellTap; anchors.fill: parent }
            }
            Toggle { id: remember; text: "Remember" }
            Slider { id: amount }
            Button { id: locked; text: "Locked"; interactable: false }
            // Cells as a screen makes them at run time: each names itself, or not yet.
            Button { id: research1; property int tutorialCellId: 71; text: "Research 1" }
            Button { id: research2; property int tutorialCellId: 72; text: "Research 2" }
            Button { id: research3; property int tutorialCellId: 0; text: "Research 3" }
            Label { id: caption; text: "Caption" }
        }
        InventoryGridEquipmentUI { id: bag; Layout.alignment: Qt.AlignTop }
        HeroSelectList { id: picker; Layout.preferredWidth: 480 }
    }

    TutorialClickUI {
        regionRects: [build, cell, remember, locked]
        slider: amount
        gridEquipment: bag
        heroSelectList: picker
        offsetHero: 2
        kingdomMainSoldierResearchCells: [71, 72, 73]
        kingdomRecruitMainSoldiers: [research1]
    }
}
