import Velmor

// What an action costs.
WellRow {
    property alias picture: picture
    property alias label: label

    Spacer {}
    Label { text: qsTr("Cost"); color: Theme.muted }
    Picture { id: picture; size: 40; sprite: "icon/diamond" }
    Value { id: label; color: Theme.gold; font.pixelSize: Theme.titleText }
    Spacer {}
}
