import Velmor

Dialog {
    Node.controller: "InventoryGridBreakUI"
    dialogWidth: 700
    dialogHeight: 700

    RowLayout {
        spacing: Theme.gap

        Caption { Layout.fillWidth: true; text: qsTr("Tick up to nine pieces."); color: Theme.muted }
        Dropdown {
            id: filter
            options: [qsTr("All"), qsTr("Helmet"), qsTr("Armour"), qsTr("Gloves"), qsTr("Weapon"), qsTr("Boots"),
                qsTr("Mount")]
        }
    }
    Table {
        id: table
        Layout.alignment: Qt.AlignHCenter
        Layout.fillHeight: true
        implicitWidth: columns * (108 + spacing) + gutter
        columns: 5
        rowHeight: 108

        Template { InventoryCell { size: 108; tappable: true; levelHint: true } }
        EmptyNote {
            id: emptyNote
            parent: table
            visible: false
            text: qsTr("No piece of this kind can be dismantled. Pieces with gems keep them until the gems come out.")
        }
    }
    ButtonRow {
        DialogButton { id: buttonConfirm; main: true; icon: "icon/check"; text: qsTr("Choose") }
    }
}
