import Velmor

// A screen for the tutorial's step machine: a button, a toggle and a slider to point at, and one that never shows.
Item {
    Node.controller: "TutorialMachineProbeUI"

    Rectangle { anchors.fill: parent; color: Theme.panel }
    Blocker {}

    ColumnLayout {
        anchors.centerIn: parent
        spacing: 30

        Button { id: build; text: "Build" }
        Toggle { id: remember; text: "Remember" }
        Slider { id: amount; Layout.preferredWidth: 400 }
        Button { id: hidden; text: "Hidden"; visible: false }
        Button { id: locked; text: "Locked"; interactable: false }
    }

    TutorialClickUI {
        regionRects: [build, remember, hidden, locked]
        slider: amount
    }
}
