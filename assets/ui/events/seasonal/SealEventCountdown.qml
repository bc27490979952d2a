import Velmor

// How long the seal week still runs.
WellRow {
    property alias timer: eventTimer

    Picture { size: 32; sprite: "icon/seal" }
    Caption { text: qsTr("Enhance seals for less while the week lasts."); Layout.fillWidth: true; elide: Text.ElideRight }
    Picture { size: 28; sprite: "icon/clock" }
    Caption { text: qsTr("Ends in") }
    Value { id: eventTimer; color: Theme.gold }
}
