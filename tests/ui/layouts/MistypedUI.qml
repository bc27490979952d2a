import Velmor

Item {
    Node.controller: "ProbeUI"

    Label { id: button }
}
