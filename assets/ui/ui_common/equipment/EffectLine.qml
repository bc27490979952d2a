import Velmor

// An attribute and what a piece, gem or seal gives of it.
RowLayout {
    property alias icon: picture.sprite
    property alias caption: effectName.text
    property alias valueColor: effectValue.color

    spacing: Theme.smallGap

    Picture { id: picture; size: 26; visible: sprite !== "" }
    Caption { id: effectName; Layout.fillWidth: true }
    Value { id: effectValue; color: Theme.good }
}
