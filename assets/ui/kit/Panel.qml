import Velmor

// Lacquer with a bronze rim.
Rectangle {
    // Tells the test driver that labels must stay inside.
    readonly property bool framed: true

    radius: Theme.radius + 4
    border.color: Theme.rim
    border.width: 3
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.panelLight }
        GradientStop { position: 1; color: Theme.panelDark }
    }
}
