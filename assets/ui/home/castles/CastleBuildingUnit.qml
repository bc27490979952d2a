import Velmor

// A building on its plot, which is the middle of its picture in the town's coordinates.
TapArea {
    id: unit

    property int type: 1
    property point plot: Qt.point(width / 2, size / 2)
    property real size: 128
    // Trodden earth, for a plot where the town's picture shows only grass.
    property bool yard: true

    Node.controller: "CastleBuildingUnit"
    x: plot.x - width / 2
    y: plot.y - size / 2
    width: 176
    height: size + 28

    Picture {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: image.bottom; verticalCenterOffset: -22 }
        width: 164
        height: 76
        visible: unit.yard
        sprite: "town/yard"
    }
    Picture { id: image; anchors.horizontalCenter: parent.horizontalCenter; size: unit.size; scale: unit.pressed ? 0.94 : 1 }
    // Made when a hero is first put in charge.
    Template {
        id: heroPart
        Tile { id: groupHero; anchors { left: image.right; bottom: plate.top; leftMargin: -20; bottomMargin: 3 } size: 46; picture.anchors.margins: 3 }
    }
    // Made when an upgrade first runs.
    Template {
        id: timerPart

        WellRow {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
            padding: 4
            spacing: Theme.smallGap
            color: Theme.glass
            border.color: Theme.gold

            Picture { size: 22; sprite: "icon/build" }
            Value { id: timer; font.pixelSize: Theme.smallText }
        }
    }
    Well {
        id: plate
        anchors { horizontalCenter: parent.horizontalCenter; top: image.bottom; topMargin: -Theme.smallGap }
        width: nameBuilding.contentWidth + 16
        height: nameBuilding.height + 6
        color: Theme.glass
        border.color: Theme.rim

        Paragraph {
            id: nameBuilding
            anchors.centerIn: parent
            width: unit.width + 2 * Theme.gap
            font.bold: true
            font.pixelSize: Theme.smallestText
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
