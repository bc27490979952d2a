import Velmor

// A book on offer for an empty tactics slot.
WellRow {
    Node.controller: "HeroLearnBinhPhapCell"
    padding: 8

    Tile { id: binhphapIcon; size: 76 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Value { id: binhphapName; Layout.fillWidth: true; elide: Text.ElideRight }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
        Caption { id: amount; Layout.fillWidth: true }
    }
    Button { id: buttonUse; Layout.minimumWidth: 160; main: true; text: qsTr("Learn") }
}
