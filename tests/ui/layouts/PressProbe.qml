import Velmor

Item {
    anchors.fill: parent

    // A label over a button's middle lets the tap through to it.
    Button { id: underLabel; x: 100; y: 100; text: "Under a label" }
    Label { x: underLabel.x; y: underLabel.y; width: underLabel.width; height: underLabel.height; text: "Over it" }

    // A child below zero lies under its parent, which takes the tap itself.
    Item {
        x: 400; y: 100; width: 240; height: 80

        Blocker {
            Button { id: belowParent; z: -1; text: "Below its parent" }
        }
    }

    // A row scrolled out of its clipping frame.
    Item {
        x: 700; y: 100; width: 240; height: 60
        clip: true

        Button { id: clippedOut; y: 100; text: "Clipped out" }
    }

    Button { id: offWindow; x: 2000; y: 100; text: "Off the window" }
}
