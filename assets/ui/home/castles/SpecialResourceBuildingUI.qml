import Velmor

Dialog {
    Node.controller: "SpecialResourceBuildingUI"
    instant: true

    RowLayout {
        spacing: Theme.padding

        Tile { id: building; size: 190; quality: 4 }
        ColumnLayout {
            spacing: Theme.gap

            Paragraph { id: description; Layout.fillHeight: true; verticalAlignment: Text.AlignVCenter }
            WellRow {
                Picture { id: bonusIcon }
                Value { id: bonus; Layout.fillWidth: true; color: Theme.good }
            }
        }
    }
}
