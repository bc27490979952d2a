import Velmor

// One attribute: its icon, its name and the amount.
RowLayout {
    Node.controller: "AttributeStat"
    spacing: Theme.smallGap

    Picture { id: statIcon; size: 32 }
    Caption { id: statType }
    Value { id: statValue }
}
