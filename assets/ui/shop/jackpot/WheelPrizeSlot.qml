import Velmor

// The slot of a lucky wheel's cash prize.
WheelSlot {
    prize: true

    Tile {
        anchors.centerIn: parent
        size: parent.size - 16
        accent: Theme.gold
        sprite: "jackpot/prize"

        Heading {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
            text: qsTr("JACKPOT")
            font.pixelSize: Theme.smallestText
            outlined: true
        }
    }
}
