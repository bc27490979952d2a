import Velmor

// An offer: what it holds, its discount, and its price before and now. A sold one is stamped over.
// Twelve stand in the shop at its first opening, so it is kept to few items.
TapArea {
    id: cell

    // A copy in a dialog only shows.
    property bool tappable: true

    Node.controller: "SaleoffItemCell"
    implicitWidth: 176
    implicitHeight: 204

    Rectangle {
        anchors.fill: parent
        scale: cell.tappable && cell.pressed ? 0.96 : 1
        radius: Theme.radius
        color: cell.tappable && cell.pressed ? Theme.panel : Theme.panelLight
        border.color: Theme.rim
        border.width: 2
    }
    GiftResourceCell { id: resourceCell; x: 38; y: 14; size: 100; visible: false }
    InventoryItemCell { id: itemCell; x: 38; y: 14; size: 100; visible: false }
    Label {
        id: basePrice
        x: 8
        y: 118
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: Theme.muted
        font.pixelSize: Theme.smallText
        font.strikeout: true
    }
    Rectangle {
        id: priceWell
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
        height: 40
        radius: Theme.radius
        color: Theme.well
        border.color: Theme.goldDark
    }
    Picture {
        anchors { verticalCenter: priceWell.verticalCenter; right: priceWell.horizontalCenter; rightMargin: saleoffPrice.width / 2 - 10 }
        size: 26
        sprite: "icon/diamond"
    }
    Value {
        id: saleoffPrice
        // Beside the diamond, shrinking rather than leaving the well.
        width: Math.min(implicitWidth, priceWell.width - 56)
        anchors { verticalCenter: priceWell.verticalCenter; horizontalCenter: priceWell.horizontalCenter; horizontalCenterOffset: 16 }
        color: Theme.gold
        font.pixelSize: Theme.headingText
    }
    Rectangle {
        anchors { top: parent.top; right: parent.right; topMargin: -6; rightMargin: -6 }
        width: Math.max(64, saleoffPercent.implicitWidth + 16)
        height: 32
        radius: 16
        color: Theme.vermilion
        border.color: Theme.goldLight
        border.width: 2

        Value { id: saleoffPercent; anchors.centerIn: parent; font.pixelSize: Theme.smallText; color: Theme.goldLight }
    }
    Rectangle {
        id: objSold
        anchors.fill: parent
        visible: false
        radius: Theme.radius
        color: "#B0100A08"

        Heading {
            anchors.centerIn: parent
            rotation: -14
            leftPadding: 14
            rightPadding: 14
            color: Theme.good
            style: Text.Outline
            styleColor: Theme.panelDark
            font.pixelSize: Theme.titleText
            text: qsTr("Sold")
        }
    }
}
