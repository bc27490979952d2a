import Velmor

// One reward of a plain list: its name, and what it gives.
WellRow {
    Node.controller: "EventRewardsCell"
    padding: 8
    spacing: Theme.padding

    Value { id: title; Layout.preferredWidth: 220; elide: Text.ElideRight }
    Flow {
        Layout.fillWidth: true
        spacing: Theme.gap

        IconValue { id: gold; icon: "resource/4"; visible: false }
        IconValue { id: food; icon: "resource/3"; visible: false }
        IconValue { id: turn; icon: "resource/2"; visible: false }
        IconValue { id: soldier; icon: "resource/24"; visible: false }
        IconValue { id: shield; icon: "resource/30"; visible: false }
        IconValue { id: bow; icon: "resource/31"; visible: false }
        IconValue { id: horse; icon: "resource/33"; visible: false }
        IconValue { id: elephant; icon: "resource/32"; visible: false }
        IconValue { id: ship; icon: "resource/34"; visible: false }
    }
    InventoryItemCell { id: itemCell; size: 76; visible: false }
    InventoryItemCell { id: itemCell2; size: 76; visible: false }
    InventoryGemCell { id: gemCell; size: 76; visible: false }
    InventoryCell { id: equipCell; size: 76; tappable: true; visible: false }
}
