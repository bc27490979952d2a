import Velmor

// Three fixed gifts.
EventTabLoanTheAH {
    property var rewardIds: [86, 87, 88]

    Node.controller: "EventTabNov2017"
    eventId: 26
}
