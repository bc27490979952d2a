import Velmor

// The events that get an icon of their own. The others are reached through the events button.
Row {
    Node.controller: "HomeEventIcons"

    HomeEventIcon { eventId: 1; text: qsTr("First gift"); icon: "home/first-gift" }
    HomeEventIcon { eventId: 30; text: qsTr("Blossoms"); icon: "home/blossoms" }
    HomeEventIcon { eventId: 34; text: qsTr("Promotion"); icon: "home/promotion" }
    HomeEventIcon { eventId: 35; text: qsTr("Seal forge"); icon: "home/seal-forge" }
}
