import Velmor

// A framed icon beside a heading and a few lines.
WellRow {
    property alias icon: tile.sprite
    property alias accent: tile.accent
    property alias heading: headingLabel.text
    property alias text: body.text

    spacing: Theme.padding

    Tile { id: tile; Layout.alignment: Qt.AlignTop }
    ColumnLayout {
        spacing: 0

        Heading { id: headingLabel; Layout.fillWidth: true; visible: text !== "" }
        Paragraph { id: body }
    }
}
