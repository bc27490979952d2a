import Velmor

// A figure.
Label {
    font.bold: true
}
