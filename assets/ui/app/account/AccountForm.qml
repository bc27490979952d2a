import Velmor

// Captions on the left, their inputs on the right.
GridLayout {
    columns: 2
    columnSpacing: Theme.padding
    rowSpacing: Theme.gap
}
