import Velmor

// A match of the day: its start and how many have joined.
WellRow {
    Node.controller: "DovavOzuTimeRow"
    padding: 8
    spacing: Theme.gap

    Picture { sprite: "icon/clock"; size: 28 }
    Value { id: time; Layout.fillWidth: true }
    Picture { sprite: "icon/friends"; size: 28 }
    Value { id: numMembers; Layout.preferredWidth: 100; horizontalAlignment: Text.AlignRight }
}
