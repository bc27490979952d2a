import Velmor

WellRow {
    Node.controller: "GemCellUI"
    implicitWidth: 400

    Tile { id: gemTile; size: 96 }
    ColumnLayout {
        spacing: 2

        Heading { id: gemName; Layout.fillWidth: true }
        EffectLine { id: effect }
        RowLayout {
            Caption { text: qsTr("Owned"); Layout.fillWidth: true }
            Value { id: quanlity }
        }
    }
}
