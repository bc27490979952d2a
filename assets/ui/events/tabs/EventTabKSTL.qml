import Velmor

// A Fair Start: a gift each day, normal or luxury.
EventTabDaily {
    Node.controller: "EventTabKSTL"
    eventId: 4
    heading: qsTr("A gift for each day of your start")

    ColumnLayout {
        Caption { text: qsTr("Gift"); Layout.alignment: Qt.AlignHCenter }
        InventoryItemCell { id: giftNormal; size: 120 }
    }
    ColumnLayout {
        Caption { text: qsTr("Luxury gift"); Layout.alignment: Qt.AlignHCenter }
        InventoryItemCell { id: giftLuxury; size: 120 }
    }
}
