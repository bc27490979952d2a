import Velmor

Rectangle {
    Node.controller: "CoveringProbeUI"
    color: "black"

    Blocker {}
    Button { id: button; anchors.centerIn: parent; text: "Tap" }
}
