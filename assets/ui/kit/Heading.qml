import Velmor

// Its digits are old-style, so a figure that must be read at a glance belongs in a Value.
Label {
    color: Theme.gold
    font.family: Theme.headingFont
    font.pixelSize: Theme.headingText
    font.bold: true
    // The typeface sits high in its line.
    sitsHigh: true
}
