import Velmor

// Children hang beside the name.
TapArea {
    id: unit

    default property alias extras: plateRow.data
    property int castleType
    // The middle of its walls, in the map's coordinates.
    property point site: Qt.point(parent.width / 2, parent.height / 2)
    // The kingdom in whose manner it is built.
    property int manner: 1
    property string normalSprite: `map/castle${manner}`
    property bool revealed: false
    property bool held: false
    property bool capital: false
    // Where the name plate stands off its place under the castle, to keep clear of the controls over the map.
    property real plateNudge: 0
    property real plateLift: 0

    Node.controller: "MapCastleUnit"
    x: site.x - width / 2
    y: site.y - 110
    // Above the clouds of its neighbours.
    z: revealed ? 1 : 0
    width: 200
    height: 190
    interactable: false

    Item {
        width: parent.width
        height: 160
        scale: unit.pressed ? 0.94 : 1

        Picture {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 240
            height: 200
            sprite: unit.capital ? `map/capital${unit.manner}` : unit.normalSprite
            grey: !unit.revealed
        }
        Picture { id: castleFlag; x: unit.capital ? -44 : -22; y: 50; width: 60; height: 100 }
        // Made the first time a conquest or an upgrade runs here.
        Template { id: fightingPart; Marker { id: objFighting; icon: "icon/battle"; base: Theme.vermilion } }
        Template { id: buildingPart; Marker { id: objBuilding; icon: "icon/build"; base: Theme.jade } }
    }
    Picture {
        anchors.centerIn: parent
        width: 640
        height: 440
        sprite: `map/clouds${unit.castleType % 2 + 1}`
        density: 1
        visible: !unit.revealed
    }
    Face {
        id: namePlate
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        anchors { horizontalCenterOffset: unit.plateNudge; bottomMargin: unit.plateLift }
        width: plateRow.implicitWidth + 2 * Theme.gap
        height: 36
        base: unit.held ? Qt.darker(Theme.vermilion, 1.2) : Theme.panel
        border.color: unit.held ? Theme.gold : unit.revealed ? Theme.rim : Theme.ash

        RowLayout {
            id: plateRow
            anchors.centerIn: parent
            spacing: Theme.smallGap

            Picture { id: objMainCastle; size: 24; sprite: "home/vip"; visible: unit.capital }
            Value { id: castleName; color: unit.held ? Theme.text : Theme.bad; font.pixelSize: 20; font.bold: !unit.held }
            Picture { id: bonusResource; size: 24; grey: !unit.revealed; visible: false }
        }
    }

    component Marker: Face {
        property alias icon: glyph.sprite

        x: parent.width - 40
        y: 30
        width: 44
        height: 44
        radius: 22

        Picture { id: glyph; anchors.centerIn: parent; size: 28 }
    }
}
