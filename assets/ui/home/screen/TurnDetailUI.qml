import Velmor

Dialog {
    Node.controller: "TurnDetailUI"
    title: qsTr("Turns")
    dialogWidth: 660

    RowLayout {
        spacing: Theme.padding

        Tile { size: 112; sprite: "icon/turn"; accent: Theme.azure }
        Paragraph { text: qsTr("Orders such as recruiting, drilling and clearing land cost turns. They come back by themselves, even while you are away.") }
    }
    StatRow { icon: "icon/clock"; caption: qsTr("One turn returns every"); Value { id: interval } }
    StatRow { icon: "icon/storage"; caption: qsTr("Turns stop returning at"); Value { id: limit } }
}
