import Velmor

// Where the tutorials and the guide may point on this screen. It draws nothing and takes no taps.
Item {
    property list<Item> lastSiblingRects
    property list<Item> regionRects
    property Item heroSelectList
    property int offsetHero
    property Item slider
    property Item questMain
    property Item gridEquipment
    // One entry per kingdom, at kingdom id - 1. The research cells are made when their tree first shows, so each
    // entry is the `tutorialCellId` that a cell of this screen carries once it is made.
    property var kingdomMainSoldierResearchCells: []
    property list<Item> kingdomRecruitMainSoldiers

    Node.controller: "TutorialClickUI"
    width: 0
    height: 0
    enabled: false
}
