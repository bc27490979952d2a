import Velmor

// Homecoming: its three gifts never change.
EventTabLoanTheAH {
    property var rewardIds: [69, 70, 71]

    Node.controller: "EventTabTaiNgo"
    eventId: 21
}
