import Velmor

Item {
    Node.controller: "ProbeUI"

    Blocker {}
    Button { id: button; anchors.centerIn: parent; text: "Tap" }
}
