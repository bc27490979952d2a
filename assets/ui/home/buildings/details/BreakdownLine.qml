import Velmor

// What adds to an effect, who or what provides it ("id.source"), and how much ("id.value").
RowLayout {
    property alias icon: picture.sprite
    property alias caption: label.text
    property alias source: sourceLabel
    property alias value: valueLabel

    Layout.fillHeight: false
    spacing: 8

    Picture { id: picture; size: 32 }
    Label { id: label; color: Theme.muted }
    Label { id: sourceLabel; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
    Value { id: valueLabel }
}
