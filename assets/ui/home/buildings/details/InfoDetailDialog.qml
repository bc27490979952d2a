import Velmor

// Abstract: explains a building's effects. A variant has a BreakdownPanel for each.
Dialog {
    default property alias effects: panels.data

    Node.controller: "BuildingInfoDetailUI"
    tutorial: TutorialClickUI { regionRects: [buttonClose] }
    dialogWidth: panels.children.length > 1 ? 1220 : 720

    RowLayout { id: panels; spacing: Theme.gap }
}
