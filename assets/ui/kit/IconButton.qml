import Velmor

// A bare glyph, such as close or help.
TapArea {
    id: button

    property alias icon: picture.sprite
    property alias iconSize: picture.size

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch

    Picture {
        id: picture
        anchors.centerIn: parent
        size: 32
        scale: button.pressed ? 0.85 : 1
        grey: button.grey || !button.interactable
        opacity: grey ? 0.5 : 1
    }
}
