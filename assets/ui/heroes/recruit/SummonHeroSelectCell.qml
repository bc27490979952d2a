import Velmor

TapArea {
    id: cell

    Node.controller: "SummonHeroSelectCell"
    implicitWidth: 136
    implicitHeight: 150

    Well {
        anchors.fill: parent
        selected: objSelected.visible || cell.pressed

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: Theme.smallGap
            spacing: 2

            Face {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 96
                implicitHeight: 96
                base: Theme.panelDark
                border.color: Theme.rim

                Picture { id: imageHero; anchors.fill: parent; anchors.margins: 6; opacity: objOwned.visible ? 0.5 : 1 }
                Face {
                    id: objOwned
                    anchors { right: parent.right; bottom: parent.bottom; margins: -4 }
                    width: 34
                    height: 34
                    radius: 17
                    base: Theme.jade
                    visible: false

                    Picture { anchors.centerIn: parent; size: 22; sprite: "icon/check" }
                }
            }
            Value {
                id: nameHero
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Theme.smallText
                mayElide: true
            }
        }
        Rectangle {
            id: objSelected
            anchors.fill: parent
            color: "transparent"
            radius: Theme.radius
            border.color: Theme.gold
            border.width: 3
            visible: false
        }
    }
}
