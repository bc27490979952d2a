import Velmor

// A sunken area of a panel.
Rectangle {
    readonly property bool framed: true
    property bool selected: false

    color: selected ? Theme.panelLight : Theme.well
    radius: Theme.radius
    border.color: selected ? Theme.gold : Theme.wellRim
    border.width: selected ? 2 : 1
}
