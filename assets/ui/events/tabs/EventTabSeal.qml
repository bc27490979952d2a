import Velmor

// Three fixed gifts.
EventTabLoanTheAH {
    property var rewardIds: [97, 98, 99]

    Node.controller: "EventTabSeal"
    eventId: 24
}
