import Velmor

// A pack: its diamonds, the bonus on top, and its price on the buy button.
Item {
    Node.controller: "PaymentPriceRow"
    implicitHeight: 112

    // Its strength alternates from row to row.
    Rectangle {
        id: background
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.bronze
    }
    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.padding
        spacing: Theme.padding

        Tile { size: 88; sprite: "icon/diamond"; quality: 2 }
        ColumnLayout {
            spacing: 4

            Value {
                id: cash
                Layout.alignment: Qt.AlignLeft
                font.pixelSize: Theme.titleText
                color: Theme.goldLight
            }
            Rectangle {
                id: objBonus
                Layout.alignment: Qt.AlignLeft
                implicitWidth: bonusRow.implicitWidth + 2 * Theme.gap
                implicitHeight: bonusRow.implicitHeight + 6
                radius: height / 2
                color: Theme.jade
                border.color: Theme.good

                RowLayout {
                    id: bonusRow
                    anchors.centerIn: parent
                    spacing: Theme.smallGap

                    Value { id: bonus; color: Theme.text }
                    Caption { text: qsTr("bonus"); color: Theme.text; font.pixelSize: Theme.smallText }
                }
            }
        }
        Spacer {}
        Button {
            id: buttonBuy
            Layout.minimumWidth: 220
            Layout.maximumWidth: 320
            main: true

            // The list's own words, which may run long.
            Value { id: price; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; mayElide: true; font.pixelSize: Theme.headingText }
        }
    }
}
