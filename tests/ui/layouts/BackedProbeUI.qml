import Velmor

Item {
    Node.controller: "ProbeUI"

    Rectangle { anchors.fill: parent; color: "black" }
    Button { id: button; anchors.centerIn: parent; text: "Tap" }
}
