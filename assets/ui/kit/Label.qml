import Velmor

// One line. When it is given less room than it needs, it first shrinks and then is cut off. Its colour, typeface,
// sizes and outline colour are the Theme's text, textFont, normalText, smallestText and shadow.
LabelBase {
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    elide: Text.ElideRight
}
