import Velmor

// How the market works.
Dialog {
    Node.controller: "MarketHelpUI"
    title: qsTr("The Market")
    dialogWidth: 760

    Paragraph {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Players sell equipment to each other here, for diamonds.")
    }
    Paragraph {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("To sell, pick a piece and name your price. It may not be lower than the piece's lowest price, which grows with its level, quality, stars, open sockets and special upgrade.")
    }
    Paragraph {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("Take the gems out of a piece before you sell it. Seals cannot be sold. You may have five listings at a time.")
    }
    Paragraph {
        Layout.fillWidth: true
        wrapMode: Text.WordWrap
        text: qsTr("A piece that you buy goes straight into your bag.")
    }
}
