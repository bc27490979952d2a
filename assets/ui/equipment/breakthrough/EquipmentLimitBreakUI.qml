import Velmor

Dialog {
    Node.controller: "EquipmentLimitBreakUI"
    title: qsTr("Limit Break")
    dialogWidth: 760
    dialogHeight: 700
    leading: IconButton { id: buttonHelp; icon: "icon/help"; iconSize: 30 }

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.gap

        InventoryCell { id: equipCard; size: 104 }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.smallGap

            Heading { id: equipName; Layout.fillWidth: true; mayElide: true }
            RowLayout {
                spacing: Theme.smallGap

                Caption { text: qsTr("Level cap") }
                Value { id: upgradedLevel; Layout.fillWidth: true }
            }
            Item {
                Layout.fillWidth: true
                implicitHeight: 22

                ProgressBar { id: barExpBonus; anchors.fill: parent; color: Theme.good }
                ProgressBar { id: barExp; anchors.fill: parent }
            }
        }
    }
    Caption { Layout.fillWidth: true; text: qsTr("Tick pieces of the same set to feed the limit break."); color: Theme.muted }
    Table {
        id: table
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: true
        implicitWidth: columns * (112 + spacing) + gutter
        columns: 4
        rowHeight: 112

        Template { InventoryCell { size: 112; tappable: true; levelHint: true } }
        EmptyNote {
            id: emptyNote
            parent: table
            visible: false
            text: qsTr("No piece of this set is free to use. Pieces with gems keep them until the gems come out.")
        }
    }
    ButtonRow {
        DialogButton { id: buttonConfirm; main: true; icon: "icon/power"; text: qsTr("Limit break") }
    }
}
