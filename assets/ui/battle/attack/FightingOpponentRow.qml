import Velmor

RowLayout {
    property list<Item> cells: [cell0, cell1, cell2, cell3]

    Node.controller: "FightingOpponentRow"
    spacing: Theme.gap

    FightingOpponentCell { id: cell0 }
    FightingOpponentCell { id: cell1 }
    FightingOpponentCell { id: cell2 }
    FightingOpponentCell { id: cell3 }
}
