import Velmor

// The gems in the bag, and the chosen one beside them.
RowLayout {
    component TypeToggle: ToggleArea {
        Layout.fillWidth: true
        implicitHeight: 62
        implicitWidth: 60

        Face {
            anchors.fill: parent
            base: parent.checked ? Theme.vermilion : Theme.panel
            border.color: parent.checked ? Theme.gold : Theme.wellRim
        }
        Picture { anchors.centerIn: parent; size: 44 }
    }

    Node.controller: "InventoryTabGem"
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: false
        Layout.fillHeight: true
        spacing: Theme.smallGap

        // One for each gem type, in type order.
        RowLayout {
            id: tabToggles
            Node.toggleGroup: true
            Node.allowSwitchOff: true
            Layout.preferredWidth: gridInventory.implicitWidth
            spacing: 4

            TypeToggle { id: gemType1 }
            TypeToggle { id: gemType2 }
            TypeToggle { id: gemType3 }
            TypeToggle { id: gemType4 }
            TypeToggle { id: gemType5 }
            TypeToggle { id: gemType6 }
            TypeToggle { id: gemType7 }
            TypeToggle { id: gemType8 }
        }
        InventoryGridGemUI { id: gridInventory; Layout.fillHeight: true; columns: 5 }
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

            EmptyNote { id: objNone; text: qsTr("Tap a gem to see it here.") }
            ColumnLayout {
                id: objContent
                anchors.fill: parent
                visible: false
                spacing: Theme.gap

                GemCellUI { id: gemCell; Layout.fillWidth: true }
                Paragraph {
                    id: objMaxNotify
                    Layout.fillWidth: true
                    color: Theme.muted
                    text: qsTr("This gem is of the highest level: it cannot be combined any further.")
                }
                Spacer { vertical: true }
                ButtonRow {
                    DialogButton { id: btnDelete; text: qsTr("Throw away"); red: true }
                    DialogButton { id: objUpgrade; text: qsTr("Combine"); main: true }
                }
            }
        }
    }
}
