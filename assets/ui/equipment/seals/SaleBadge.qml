import Velmor

// The stone discount of the enchant event, placed by its user. Its child is the percent.
Rectangle {
    width: Math.max(height, (children.length > 0 ? children[0].implicitWidth : 0) + 16)
    height: 28
    radius: height / 2
    color: Theme.alert
    border.color: Theme.text
    border.width: 2
}
