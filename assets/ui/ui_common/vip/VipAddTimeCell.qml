import Velmor

// Uses its item while some are owned, else sells one.
WellRow {
    Node.controller: "VipAddTimeCell"
    padding: 8

    Tile { id: itemIcon; size: 76 }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        RowLayout {
            Value { id: itemName; Layout.fillWidth: true; elide: Text.ElideRight }
            Caption { id: quanlity }
        }
        Caption { id: effect; Layout.fillWidth: true; color: Theme.good; elide: Text.ElideRight }
        Caption { id: description; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight; font.pixelSize: Theme.smallestText }
    }
    Button { id: objBtnUse; Layout.minimumWidth: 160; main: true; text: qsTr("Use") }
    Button {
        id: objBtnBuy
        Layout.minimumWidth: 160
        visible: false
        color: Theme.azure
        text: qsTr("Buy")

        Picture { size: 28; sprite: "icon/diamond" }
        Value { id: cash }
    }
}
