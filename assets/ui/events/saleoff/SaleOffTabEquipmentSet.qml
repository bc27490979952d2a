import Velmor

// The equipment sets on offer, one toggle each by priority, and the chosen set's two packs.
ColumnLayout {
    Node.controller: "SaleOffTabEquipmentSet"
    spacing: Theme.smallGap

    // The toggle at position p stands for set p + 1; each is made the first time its set is on offer.
    RowLayout {
        id: listToggles
        Node.toggleGroup: true
        Layout.fillWidth: true
        Layout.fillHeight: false
        spacing: Theme.smallGap

        Template { id: setToggle; Tab { Layout.preferredWidth: 1; label.mayElide: true } }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ColumnLayout {
            id: content
            anchors.fill: parent
            spacing: Theme.smallGap

            RowLayout {
                Layout.fillHeight: false
                spacing: Theme.gap

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0

                    Heading { id: setNameText; mayElide: true; Layout.fillWidth: true; color: Theme.goldLight }
                    Caption { id: setDescText; mayElide: true; Layout.fillWidth: true; elide: Text.ElideRight }
                }
                RowLayout {
                    id: groupTimer
                    spacing: Theme.smallGap

                    Picture { size: 28; sprite: "icon/clock" }
                    Caption { text: qsTr("Ends in") }
                    Value { id: refreshTimer; color: Theme.gold }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.smallGap

                Heading { id: set1NameText; mayElide: true; Layout.fillWidth: true; Layout.rightMargin: 84 }
                Caption { id: set1DescText; mayElide: true; Layout.fillWidth: true; color: Theme.muted; elide: Text.ElideRight }
                Spacer { vertical: true }
                // Room for 4 pieces.
                Row {
                    id: pack1Pieces
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.smallGap

                    Template { id: set1Equips; InventoryCell { size: 72; tappable: true } }
                }
                Spacer { vertical: true }
                RowLayout {
                    spacing: Theme.smallGap

                    ColumnLayout {
                        spacing: 0

                        Caption { text: qsTr("Bought") }
                        Value { id: numBough1Text }
                    }
                    Spacer {}
                    Value { id: originalCash1Text; color: Theme.muted; font.strikeout: true }
                    Button {
                        id: buttonBuy1
                        Layout.minimumWidth: 170
                        color: Theme.azure

                        Picture { size: 30; sprite: "icon/diamond" }
                        Value { id: saleOffCash1Text; font.pixelSize: Theme.headingText }
                    }
                }
            }
            Rectangle {
                id: saleOffBadge1
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                width: 76
                height: 40
                radius: Theme.radius
                color: Theme.vermilion
                border.color: Theme.gold

                Value { id: saleOffPercent1Text; anchors.centerIn: parent; color: Theme.goldLight }
            }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 1

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: Theme.gap
                spacing: Theme.smallGap

                Heading { id: set2NameText; mayElide: true; Layout.fillWidth: true; Layout.rightMargin: 84 }
                // Pack 2 has no description: the line keeps its pieces level with those of pack 1.
                Caption { Layout.fillWidth: true }
                Spacer { vertical: true }
                // Room for 6 pieces.
                Row {
                    id: pack2Pieces
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.smallGap

                    Template { id: set2Equips; InventoryCell { size: 72; tappable: true } }
                }
                Spacer { vertical: true }
                RowLayout {
                    spacing: Theme.smallGap

                    ColumnLayout {
                        spacing: 0

                        Caption { text: qsTr("Bought") }
                        Value { id: numBough2Text }
                    }
                    Spacer {}
                    Value { id: originalCash2Text; color: Theme.muted; font.strikeout: true }
                    Button {
                        id: buttonBuy2
                        Layout.minimumWidth: 170
                        color: Theme.azure

                        Picture { size: 30; sprite: "icon/diamond" }
                        Value { id: saleOffCash2Text; font.pixelSize: Theme.headingText }
                    }
                }
            }
            Rectangle {
                id: saleOffBadge2
                anchors { top: parent.top; right: parent.right; margins: Theme.gap }
                width: 76
                height: 40
                radius: Theme.radius
                color: Theme.vermilion
                border.color: Theme.gold

                Value { id: saleOffPercent2Text; anchors.centerIn: parent; color: Theme.goldLight }
            }
        }
            }
            Caption { id: setNoteText; mayElide: true; Layout.fillWidth: true; elide: Text.ElideRight }
        }
        EmptyNote { id: emptyNote; visible: false; text: qsTr("No gear sets are on offer now. Look again later.") }
    }
}
