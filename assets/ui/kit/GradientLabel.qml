import Velmor

GradientLabelBase {
    font.family: Theme.headingFont
    font.pixelSize: Theme.titleText
    font.bold: true
    topColor: Theme.goldLight
    bottomColor: Theme.goldDark
    outlineColor: Theme.shadow
}
