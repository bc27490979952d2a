import Velmor

// One kind of recruiting: its name, an empty stage that the tab's reveal covers, and the two draws with their prices.
Panel {
    id: card

    property alias title: heading.text
    property alias note: noteLabel.text
    property alias emblem: emblemPicture.sprite
    property color accent: Theme.rim
    // Where the tab puts the reveal, in the card's own units.
    readonly property real stageCenterY: column.y + stage.y + stage.height / 2
    readonly property real stageSize: Math.min(stage.width, stage.height)

    border.color: accent

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.smallGap

        Heading { id: heading; Layout.alignment: Qt.AlignHCenter; font.pixelSize: Theme.titleText }
        Paragraph { id: noteLabel; color: Theme.muted; font.pixelSize: Theme.smallText; horizontalAlignment: Text.AlignHCenter }
        Item {
            id: stage
            Layout.fillWidth: true
            Layout.fillHeight: true

            Rectangle {
                anchors.centerIn: parent
                width: Math.min(parent.width, parent.height) - Theme.gap
                height: width
                radius: width / 2
                color: Theme.well
                border.color: card.accent
                border.width: 2

                Picture { id: emblemPicture; anchors.centerIn: parent; size: parent.width * 0.45; opacity: 0.22 }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: false
            spacing: Theme.gap

            DialogButton {
                id: buttonX1
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                text: "×1"
                label.font.family: Theme.textFont

                Value { id: x1Free; color: Theme.good; visible: false }
                RowLayout {
                    id: x1InventoryHolder
                    spacing: 2
                    visible: false

                    Picture { id: x1Item; size: 30 }
                    Value { id: x1Inventory }
                }
                RowLayout {
                    id: x1CashHolder
                    spacing: 2
                    visible: false

                    Picture { size: 30; sprite: "icon/diamond" }
                    Value { id: x1Cash }
                }
            }
            DialogButton {
                id: buttonX10
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                main: true
                text: "×10"
                label.font.family: Theme.textFont

                RowLayout {
                    id: x10InventoryHolder
                    spacing: 2
                    visible: false

                    Picture { id: x10Item; size: 30 }
                    Value { id: x10Inventory }
                }
                RowLayout {
                    id: x10CashHolder
                    spacing: 2
                    visible: false

                    Picture { size: 30; sprite: "icon/diamond" }
                    Value { id: x10Cash }
                }
            }
        }
    }
}
