import Velmor

// The items in the bag, and the chosen one beside them.
RowLayout {
    Node.controller: "InventoryTabItem"
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: false
        Layout.fillHeight: true
        spacing: Theme.smallGap

        InventoryGridItemUI { id: gridInventory }
        BagSlots { id: slots }
    }
    WellColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: 420
            implicitHeight: 300

            EmptyNote { id: objNone; text: qsTr("Tap an item to see it here.") }
            ColumnLayout {
                id: objContent
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                ItemCellUI { id: itemCell; Layout.fillWidth: true }
                Spacer { vertical: true }
                ButtonRow {
                    DialogButton { id: btnDelete; text: qsTr("Throw away"); red: true }
                    RowLayout {
                        id: objGroupUse
                        spacing: Theme.padding

                        DialogButton { id: objUse10; text: qsTr("Use 10") }
                        DialogButton { id: btnUse; text: qsTr("Use"); main: true }
                    }
                }
            }
        }
    }
}
