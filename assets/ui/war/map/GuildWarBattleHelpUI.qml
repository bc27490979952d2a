import Velmor

// How the war on the map is fought.
Dialog {
    Node.controller: "GuildWarBattleHelpUI"
    title: qsTr("War on the Map")
    dialogWidth: 900
    dialogHeight: 600

    ScrollColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Heading { text: qsTr("Moving") }
        Paragraph { Layout.fillWidth: true; text: qsTr("Tap your force to select it, then tap a cell next to it. Each move takes its cell's delay; an empty or allied cell is entered at once, a held or garrisoned one is fought for.") }
        Heading { text: qsTr("Falling and rising") }
        Paragraph { Layout.fillWidth: true; text: qsTr("A force that loses its fight goes back to camp and reforms. The later in the war it fell, the more it costs to rise at once.") }
        Heading { text: qsTr("Items") }
        Paragraph { Layout.fillWidth: true; text: qsTr("Ginseng heals your force at once. Swift March sends it to any cell your side holds. Poison and the Hourglass strike an enemy cell next to you. Each item cools down after use.") }
        Heading { text: qsTr("Missions and merit") }
        Paragraph { Layout.fillWidth: true; text: qsTr("The war's general and deputy mark cells to attack, defend or gather on. Merit comes from fights won, cells held and bosses beaten; the side with more merit at the end wins.") }
    }
}
