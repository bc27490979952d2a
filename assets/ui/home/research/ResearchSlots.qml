import Velmor

// Both research slots. `compact` is the form that floats over the map.
ColumnLayout {
    id: list

    property bool compact: false
    property list<Item> researchSlots: [first, second]

    Node.controller: "ResearchSlots"
    Layout.fillWidth: !compact
    Layout.fillHeight: false
    spacing: compact ? Theme.smallGap : Theme.gap

    ResearchSlot { id: first; compact: list.compact }
    ResearchSlot { id: second; compact: list.compact }
}
