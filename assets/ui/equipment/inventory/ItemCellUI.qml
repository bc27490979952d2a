import Velmor

// One item in detail.
ColumnLayout {
    Node.controller: "ItemCellUI"
    spacing: Theme.gap

    RowLayout {
        spacing: Theme.gap

        Tile { id: itemTile; size: 110 }
        ColumnLayout {
            spacing: Theme.smallGap

            Heading { id: itemName; Layout.fillWidth: true; wrapMode: Text.WordWrap }
            RowLayout {
                Caption { text: qsTr("Owned") }
                Value { id: quanlity }
            }
        }
    }
    RowLayout {
        id: effectLine
        spacing: Theme.smallGap

        Picture { size: 28; sprite: "icon/upgrade" }
        Label { id: itemEffect; Layout.fillWidth: true; color: Theme.good; wrapMode: Text.WordWrap }
    }
    Paragraph { id: description; Layout.fillWidth: true }
}
