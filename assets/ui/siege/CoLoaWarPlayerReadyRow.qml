import Velmor

// Two waiting players side by side.
RowLayout {
    property list<Item> cells: [left, right]

    Node.controller: "CoLoaWarPlayerReadyRow"
    spacing: Theme.smallGap

    CoLoaWarPlayerReadyCell { id: left }
    CoLoaWarPlayerReadyCell { id: right }
}
