import Velmor

// An offer: what it holds, its discount, and its price before and now. A sold one is stamped over.
TapArea {
    id: cell

    // A copy in a dialog only shows.
    property bool tappable: true

    Node.controller: "SaleoffItemCell"
    implicitWidth: 176
    implicitHeight: 204

    Face {
        id: face
        anchors.fill: parent
        scale: cell.tappable && cell.pressed ? 0.96 : 1
        base: cell.tappable && cell.pressed ? Theme.panel : Theme.panelLight
        border.color: Theme.rim

        Item {
            id: reward
            anchors { top: parent.top; topMargin: 14; horizontalCenter: parent.horizontalCenter }
            width: 100
            height: 100

            GiftResourceCell { id: resourceCell; size: 100; visible: false }
            InventoryItemCell { id: itemCell; size: 100; visible: false }
        }
        Label {
            id: basePrice
            anchors { top: reward.bottom; topMargin: 4; left: parent.left; right: parent.right; margins: 8 }
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            font.pixelSize: Theme.smallText
            font.strikeout: true
        }
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 8 }
            height: 40
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.goldDark

            Row {
                anchors.centerIn: parent
                spacing: Theme.smallGap

                Picture { anchors.verticalCenter: parent.verticalCenter; size: 26; sprite: "icon/diamond" }
                Value { id: saleoffPrice; anchors.verticalCenter: parent.verticalCenter; color: Theme.gold; font.pixelSize: Theme.headingText }
            }
        }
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

        Rectangle {
            anchors.centerIn: parent
            width: stamp.implicitWidth + 28
            height: 48
            rotation: -14
            radius: Theme.radius
            color: "transparent"
            border.color: Theme.good
            border.width: 3

            Heading { id: stamp; anchors.centerIn: parent; color: Theme.good; text: qsTr("Sold") }
        }
    }
}
