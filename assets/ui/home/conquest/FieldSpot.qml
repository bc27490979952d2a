import Velmor

// Stands on a battlefield. `at` is where its foot is, in parts of the parent's width and height.
Item {
    property point at

    x: Math.round(parent.width * at.x - width / 2)
    y: Math.round(parent.height * at.y - height)
    width: 96
    height: width
}
