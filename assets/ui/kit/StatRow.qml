import Velmor

// Icon and caption on the left; the children, a value and perhaps a button, on the right.
WellRow {
    property alias icon: picture.sprite
    property alias caption: label.text

    Picture { id: picture; visible: sprite !== "" }
    Label { id: label; color: Theme.muted; Layout.fillWidth: true }
}
