import Velmor

Dialog {
    id: dialog

    property int season: 0

    Node.controller: "SeasonInfoUI"
    dialogWidth: 760
    instant: true

    Well {
        Layout.fillWidth: true
        implicitHeight: 260
        border.color: Theme.rim
        border.width: 2

        FullscreenBackground { id: background; anchors.margins: 2 }
    }
    WellRow {
        Picture { sprite: "icon/battle" }
        Paragraph { id: bonus }
    }
    RowLayout {
        spacing: Theme.smallGap

        Repeater {
            model: 4

            Tile {
                required property int index
                readonly property bool current: index + 1 === dialog.season

                size: 56
                sprite: "season/" + (index + 1)
                accent: current ? Theme.gold : Theme.wellRim
                opacity: current ? 1 : 0.55
            }
        }
        Spacer {}
        Picture { size: 30; sprite: "icon/clock" }
        Value { id: timer }
    }
}
