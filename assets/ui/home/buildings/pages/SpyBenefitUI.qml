import Velmor

Dialog {
    Node.controller: "SpyBenefitUI"
    title: qsTr("Spy levels")
    dialogHeight: 660

    Table {
        id: table
        rowHeight: 90

        // Measures the rows: it is as wide as a row's description.
        Paragraph { id: textSample; width: table.width - 260; opacity: 0 }
        Template {
            WellRow {
                Node.controller: "SpyBenefitCell"

                Picture { sprite: "icon/spy"; grey: !parent.parent.selected }
                Paragraph { id: spyLevel; Layout.fillWidth: false; Layout.preferredWidth: 150; text: qsTr("Level {0}\n{1} points"); color: Theme.gold; font.bold: true; font.pixelSize: Theme.smallText }
                Paragraph { id: description }
            }
        }
    }
}
