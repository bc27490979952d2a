import Velmor

Row {
    Node.controller: "HomeOffers"

    HomeOfferButton { id: objEventPayMilestones; text: qsTr("Milestones"); icon: "home/milestones"; interactable: true; timer.visible: false }
    HomeOfferButton { id: iconChestSaleOff; text: qsTr("Gear sale"); icon: "home/chest"; interactable: true }
    HomeOfferButton {
        id: objTimeLimitSaleOffGroup
        text: qsTr("Hourly sale")
        icon: "home/sale"
        interactable: true

        Badge { id: percentSaleOff; anchors { rightMargin: -20; topMargin: -8 } }
    }
    HomeOfferButton {
        id: objJackpot
        text: qsTr("Jackpot")
        icon: "home/jackpot"
        interactable: true

        NumberRun {
            id: bigJackpotCash
            parent: objJackpot
            z: 1
            anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -4 }
            digitSize: Theme.smallestText
            color: Theme.goldLight
        }
    }
    HomeOfferButton { id: objEventMiniJackpot; text: qsTr("Lucky spin"); icon: "home/mini-jackpot"; interactable: true }
}
