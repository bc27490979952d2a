import Velmor

// Two tabs: the first made with the window, the second when first shown.
Dialog {
    Node.controller: "TabsProbeUI"
    title: "Tabs"

    TabBar {
        Tab { id: toggleNear; text: "Near" }
        Tab { id: toggleFar; text: "Far" }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredHeight: 200

        Item { id: tabNear; Node.controller: "UIGroup"; anchors.fill: parent; Label { anchors.centerIn: parent; text: "near" } }
        Template { id: pageFar; Item { id: tabFar; Node.controller: "UIGroup"; anchors.fill: parent; Label { anchors.centerIn: parent; text: "far" } } }
    }
}
