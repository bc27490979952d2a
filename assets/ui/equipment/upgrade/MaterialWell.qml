import Velmor

// A material that a step uses: its picture, and the count held against the count needed.
WellRow {
    Spacer {}
    Caption { text: qsTr("Needs") }
    Tile { id: material; size: 60 }
    Value { id: cost; font.pixelSize: Theme.titleText }
    Spacer {}
}
