import Velmor

// The events window: the event lists, and the sale-offs with the free chest. The event lists open later.
Dialog {
    Node.controller: "EventsUI"
    dialogWidth: 1256
    dialogHeight: 696
    padding: 14
    keepInstance: true

    TabBar {
        Tab { id: toggleEvents; icon: "icon/flag"; text: qsTr("Events"); interactable: false }
        Tab { id: togglePaidEvents; icon: "icon/diamond"; text: qsTr("Top-ups"); interactable: false }
        Tab { id: toggleSpecialPaidEvents; icon: "icon/star"; text: qsTr("Special"); interactable: false }
        Tab {
            id: toggleSaleOff
            icon: "icon/sale"
            text: qsTr("Offers")

            Badge { id: notiSaleOffChest; visible: false }
        }
    }
    RewardTabSaleOff {
        id: tabSaleOff
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false
    }
}
