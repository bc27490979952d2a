import Velmor

// Its controller counts the screens whose items were freed.
Item {
    Node.controller: "FreedProbeUI"

    Blocker {}
    Button { id: button; anchors.centerIn: parent; text: "Tap" }
}
