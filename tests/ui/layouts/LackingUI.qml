import Velmor

Item {
    Node.controller: "ProbeUI"
}
