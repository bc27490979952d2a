import Velmor

// One effect before and after. A controller reaches the figures as "id.from" and "id.to".
RowLayout {
    property alias icon: picture.sprite
    property alias caption: label.text
    property alias picture: picture
    property alias label: label
    property alias from: fromValue
    property alias to: toValue

    Layout.fillHeight: false
    spacing: Theme.smallGap

    Picture { id: picture; size: 36 }
    Label { id: label; Layout.fillWidth: true; color: Theme.muted }
    Value { id: fromValue }
    Picture { size: 22; sprite: "icon/arrow-right" }
    Value { id: toValue; color: Theme.good }
}
