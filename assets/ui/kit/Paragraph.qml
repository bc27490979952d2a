import Velmor

// Wraps at the width of its column.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    fontSizeMode: Text.FixedSize
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
}
