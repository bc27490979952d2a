import Velmor

TapArea {
    id: cell

    property bool selected: false
    property bool busy: false

    Node.controller: "HeroSelectCell"
    implicitWidth: 240
    implicitHeight: 92

    Well {
        anchors.fill: parent
        selected: cell.selected || cell.pressed

        RowLayout {
            id: objInfo
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 8

            HeroDetailCell { id: heroDetail; size: 80; opacity: cell.busy ? 0.45 : 1 }
            ColumnLayout {
                spacing: 2

                Value { id: heroName; Layout.fillWidth: true; font.pixelSize: Theme.smallText; mayElide: true }
                RowLayout {
                    Picture { id: statType; size: 28 }
                    Value { id: statValue; Layout.fillWidth: true }
                }
            }
        }
        Template {
            id: busyTemplate

            Face {
                id: objBusy
                x: Theme.smallGap + (heroDetail.width - width) / 2
                y: 26
                width: busyLabel.implicitWidth + Theme.gap
                height: 26
                base: Theme.vermilion
                border.width: 1

                Value { id: busyLabel; anchors.centerIn: parent; text: qsTr("Busy"); font.pixelSize: Theme.smallestText }
            }
        }
        Template {
            id: removeTemplate

            RowLayout {
                id: objRemove
                anchors.fill: parent
                anchors.margins: Theme.smallGap
                spacing: 8

                Tile { size: 80; accent: Theme.ash; sprite: "icon/close"; picture.anchors.margins: 24 }
                Label { Layout.fillWidth: true; text: qsTr("No hero"); color: Theme.muted }
            }
        }
    }
}
