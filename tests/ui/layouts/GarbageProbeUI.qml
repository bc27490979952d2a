import Velmor

// Its script makes an object that nothing holds, which only the collector frees.
ProbeUI {
    Label { id: fate; text: "held" }

    Component {
        id: maker
        QtObject { Component.onDestruction: fate.text = "freed" }
    }

    Component.onCompleted: maker.createObject(null)
}
