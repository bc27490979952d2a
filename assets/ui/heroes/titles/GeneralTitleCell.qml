import Velmor

TapArea {
    id: cell

    property int titleId
    property int researchId

    Node.controller: "GeneralTitleCell"
    Layout.fillWidth: true
    implicitWidth: 200
    implicitHeight: 150

    Well {
        anchors.fill: parent
        selected: cell.pressed

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 2

            Value {
                id: titleName
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.smallText
                mayElide: true
            }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true

                HeroDetailCell { id: heroDetailCell; anchors.centerIn: parent; size: 76 }
                Tile {
                    id: objNone
                    anchors.centerIn: parent
                    size: 76
                    accent: Theme.ash
                    sprite: "icon/plus"
                    picture.anchors.margins: 22
                }
                Tile {
                    id: objLocked
                    anchors.centerIn: parent
                    size: 76
                    accent: Theme.ash
                    sprite: "icon/lock"
                    opacity: 0.8
                    picture.anchors.margins: 20
                }
            }
            Label {
                id: heroName
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.smallestText
                mayElide: true
            }
        }
    }
}
