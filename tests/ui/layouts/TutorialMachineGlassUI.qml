import Velmor

// A screen over the tutorial's probe that shows a note along its top and lets every tap through to what lies beneath.
Item {
    Node.controller: "TutorialMachineGlassUI"

    Label { anchors.top: parent.top; anchors.horizontalCenter: parent.horizontalCenter; text: "Passing by" }
}
