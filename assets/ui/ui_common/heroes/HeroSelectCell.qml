import Velmor

TapArea {
    id: cell

    property bool selected: false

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

            HeroDetailCell { id: heroDetail; size: 80; opacity: objBusy.visible ? 0.45 : 1 }
            ColumnLayout {
                spacing: 2

                Value { id: heroName; Layout.fillWidth: true; font.pixelSize: Theme.smallText; mayElide: true }
                RowLayout {
                    Picture { id: statType; size: 28 }
                    Value { id: statValue; Layout.fillWidth: true }
                }
            }
        }
        Face {
            id: objBusy
            x: Theme.smallGap + (heroDetail.width - width) / 2
            y: 26
            width: busyLabel.implicitWidth + Theme.gap
            height: 26
            visible: false
            base: Theme.vermilion
            border.width: 1

            Value { id: busyLabel; anchors.centerIn: parent; text: qsTr("Busy"); font.pixelSize: Theme.smallestText }
        }
        RowLayout {
            id: objRemove
            anchors.fill: objInfo
            visible: false
            spacing: 8

            Tile { size: 80; accent: Theme.ash; sprite: "icon/close"; picture.anchors.margins: 24 }
            Label { Layout.fillWidth: true; text: qsTr("No hero"); color: Theme.muted }
        }
    }
}
