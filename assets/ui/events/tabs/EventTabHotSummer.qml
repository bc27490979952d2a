import Velmor

// Two fixed gifts and a third that follows the step.
EventTabLoanTheAH {
    property var rewardIds: [83, 84]

    Node.controller: "EventTabHotSummer"
    eventId: 20
}
