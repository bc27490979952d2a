import Velmor

// Enchanter's Sale: enchanting stones on sale while the event runs.
ColumnLayout {
    property int eventId: 33
    property alias objtBtnBuy: buy
    property alias status: status

    Node.controller: "EventTabEnchantSeal"
    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Heading { text: qsTr("Stones to enchant your seals"); Layout.fillWidth: true; elide: Text.ElideRight }
        RowLayout {
            id: timerGroup

            Picture { size: 28; sprite: "icon/clock" }
            Value { id: timer; color: Theme.gold }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            anchors.centerIn: parent
            spacing: Theme.padding

            InventoryItemCell { id: itemCell; size: 140; Layout.alignment: Qt.AlignHCenter }
            RowLayout {
                Layout.alignment: Qt.AlignHCenter

                Caption { text: qsTr("Price") }
                Picture { size: 28; sprite: "icon/diamond" }
                Value { id: itemCash; color: Theme.goldLight; font.pixelSize: Theme.headingText }
            }
        }
    }
    Item {
        Layout.fillWidth: true
        implicitHeight: 64

        Button { id: buy; anchors.centerIn: parent; width: 260; main: true; text: qsTr("Buy"); visible: false }
        Button { id: objBtn2; anchors.centerIn: parent; width: 260; text: qsTr("Buy"); visible: false }
        Paragraph { id: status; anchors.centerIn: parent; width: parent.width; horizontalAlignment: Text.AlignHCenter; visible: false }
    }
}
