import Velmor

// The raised, shaded surface of buttons, bars and tiles.
Rectangle {
    id: face

    property color base: Theme.bronze

    radius: Theme.radius
    border.color: Theme.gold
    border.width: 2
    gradient: Gradient {
        GradientStop { position: 0; color: Qt.lighter(face.base, 1.25) }
        GradientStop { position: 1; color: Qt.darker(face.base, 1.55) }
    }
}
