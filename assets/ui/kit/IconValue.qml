import Velmor

// A small icon and a figure. A controller reaches them as "id.picture" and "id.label".
RowLayout {
    property alias icon: picture.sprite
    property alias iconSize: picture.size
    property alias text: label.text
    property alias picture: picture
    property alias label: label

    Layout.fillWidth: false
    spacing: Theme.smallGap

    Picture { id: picture; size: 30 }
    Value { id: label; Layout.fillWidth: true }
}
