import Velmor

ColumnLayout {
    Node.controller: "HomePlayerCard"
    width: 312
    spacing: Theme.smallGap

    TapArea {
        id: buttonSystem
        Layout.fillWidth: true
        implicitHeight: 88

        HomeGlass { anchors.fill: parent }
        RowLayout {
            anchors { fill: parent; rightMargin: Theme.gap }
            spacing: 10

            Tile { id: avatar; size: 88; accent: Theme.goldDark; picture.anchors.margins: 3 }
            ColumnLayout {
                spacing: -2

                Heading { id: playerName; Layout.fillWidth: true; font.pixelSize: 24; mayElide: true }
                Label { id: warlordTitle; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
                Caption { id: playerId; Layout.fillWidth: true; font.pixelSize: Theme.smallestText; mayElide: true }
            }
            Picture { Layout.alignment: Qt.AlignBottom; Layout.bottomMargin: 10; size: 24; sprite: "icon/settings" }
        }
    }
    RowLayout {
        spacing: Theme.smallGap

        Chip {
            id: buttonVip

            Picture { id: vipImage; size: 30; sprite: "home/vip" }
            Value { id: vipLevel; font.pixelSize: Theme.smallText }
        }
        Chip {
            id: buttonSeason

            Picture { id: iconSeason; size: 30 }
            Value { id: unknownSeason; visible: false; Layout.preferredWidth: 30; horizontalAlignment: Text.AlignHCenter }
            Value { id: serverTime; font.pixelSize: Theme.smallText }
        }
    }

    component Chip: TapArea {
        default property alias content: row.data

        Layout.fillWidth: true
        implicitWidth: 100
        implicitHeight: Theme.touch

        HomeGlass { anchors { fill: parent; bottomMargin: Theme.gap } }
        RowLayout {
            id: row
            anchors { centerIn: parent; verticalCenterOffset: -Theme.gap / 2 }
            spacing: 8
        }
    }
}
