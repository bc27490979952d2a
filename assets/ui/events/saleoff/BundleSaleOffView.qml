import Velmor

// One bundle: its goods, the price before and after, how many are bought of the limit, and until when it holds.
Well {
    Node.controller: "BundleSaleOffView"
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.gap
        spacing: Theme.gap

        RowLayout {
            Layout.rightMargin: 84
            spacing: Theme.smallGap

            Picture { size: 28; sprite: "icon/clock" }
            Caption { id: refreshText }
            Value { id: refreshTimer; color: Theme.gold }
        }
        Spacer { vertical: true }
        // Room for four goods.
        Row {
            Layout.alignment: Qt.AlignHCenter
            spacing: Theme.gap

            Template { id: giftCells; GiftItemCell { size: 104 } }
        }
        Spacer { vertical: true }
        RowLayout {
            spacing: Theme.smallGap

            ColumnLayout {
                spacing: 0

                Caption { text: qsTr("Bought") }
                Value { id: numBought }
            }
            Spacer {}
            Value { id: basePrice; color: Theme.muted; font.strikeout: true }
            Button {
                id: buttonBuy
                Layout.minimumWidth: 170
                color: Theme.azure

                Picture { size: 30; sprite: "icon/diamond" }
                Value { id: saleoffPrice; font.pixelSize: Theme.headingText }
            }
        }
    }
    Rectangle {
        id: saleoffBadge
        anchors { top: parent.top; right: parent.right; margins: Theme.gap }
        width: 76
        height: 40
        radius: Theme.radius
        color: Theme.vermilion
        border.color: Theme.gold

        Value { id: saleoffPercent; anchors.centerIn: parent; color: Theme.goldLight }
    }
}
