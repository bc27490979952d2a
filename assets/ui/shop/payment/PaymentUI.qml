import Velmor

// Diamonds bought with real money, through the platform's store.
Dialog {
    Node.controller: "PaymentUI"
    title: qsTr("Top Up Diamonds")
    dialogWidth: 900
    dialogHeight: 580

    PaymentTabNative { id: tabNative }
}
