import Velmor

// The events that get an icon of their own. The others are reached through the events button.
Row {
    Node.controller: "HomeEventIcons"

    HomeEventIcon { id: eventIcon1; eventId: 1; text: qsTr("First gift"); icon: "home/first-gift" }
    HomeEventIcon { id: eventIcon30; eventId: 30; text: qsTr("Blossoms"); icon: "home/blossoms" }
    HomeEventIcon { id: eventIcon34; eventId: 34; text: qsTr("Promotion"); icon: "home/promotion" }
    HomeEventIcon { id: eventIcon35; eventId: 35; text: qsTr("Seal forge"); icon: "home/seal-forge" }
}
