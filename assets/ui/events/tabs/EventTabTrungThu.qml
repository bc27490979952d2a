import Velmor

// The stepped gift comes first.
EventTabLoanTheAH {
    property var rewardIds: [84, 85]

    Node.controller: "EventTabTrungThu"
    eventId: 25
}
