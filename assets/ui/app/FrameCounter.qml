import Velmor

Item {
    Node.controller: "FrameCounter"
    anchors.fill: parent
    z: 200

    Caption { id: readout; x: Theme.smallGap; color: Theme.good; outlined: true }
}
