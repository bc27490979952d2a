import Velmor

// One line. When it is given less room than it needs, it first shrinks and then is cut off.
LabelBase {
    // Says that being cut off is fine here, as for a chat preview.
    property bool mayElide: false
    // For text that stands on a picture.
    property bool outlined: false

    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.normalText
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    minimumPixelSize: Theme.smallestText
    // What may be cut off is cut at its own size: shrinking lays a line out once for every size it tries.
    shrinks: !mayElide
    elide: Text.ElideRight
    style: outlined ? Text.Outline : Text.Normal
    styleColor: Theme.shadow
}
