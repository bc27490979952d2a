import Velmor

Label {
    color: Theme.gold
    font.family: Theme.headingFont
    font.pixelSize: Theme.headingText
    font.bold: true
}
