import Velmor

// Wraps at the width of its column.
Label {
    Layout.fillWidth: true
    wrapMode: Text.Wrap
    shrinks: false
    elide: Text.ElideNone
    verticalAlignment: Text.AlignTop
}
