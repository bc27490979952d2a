import Velmor

// An icon and a caption, then its children: a StatRow without the well, to stand among others in one.
RowLayout {
    property alias icon: picture.sprite
    property alias caption: label.text
    property alias picture: picture
    property alias label: label

    Layout.fillHeight: false
    spacing: Theme.smallGap

    Picture { id: picture; size: 36 }
    Label { id: label; Layout.fillWidth: true; color: Theme.muted }
}
