import Velmor

// The sites match the clearings and roads of the picture.
ScrollView {
    id: view

    readonly property Item ownerCoLoaGuild: emblem

    Node.controller: "HomeMap"
    contentWidth: backgroundWorld.width * backgroundWorld.scale
    contentHeight: backgroundWorld.height * backgroundWorld.scale
    showsBar: false

    Picture {
        id: backgroundWorld
        width: 3160
        height: 1760
        // A window taller or wider than the world would show nothing beyond it: the world grows to cover it.
        scale: Math.max(1, view.width / width, view.height / height)
        transformOrigin: Item.TopLeft
        sprite: "map/world"
        density: 1

        MapCastleUnit { id: castle1; castleType: 1; manner: 1; site: Qt.point(960, 440) }
        MapCastleUnit { id: castle2; castleType: 2; manner: 2; site: Qt.point(2200, 440) }
        MapCastleUnit { id: castle3; castleType: 3; manner: 3; site: Qt.point(2410, 1000) }
        MapCastleUnit { id: castle4; castleType: 4; manner: 4; site: Qt.point(1360, 1330) }
        MapCastleUnit { id: castle5; castleType: 5; manner: 5; site: Qt.point(740, 1010) }
        MapCastleUnit { id: castle6; castleType: 6; manner: 1; site: Qt.point(700, 620) }
        MapCastleUnit { id: castle7; castleType: 7; manner: 2; site: Qt.point(2430, 660) }
        MapCastleUnit { id: castle8; castleType: 8; manner: 3; site: Qt.point(2180, 1260) }
        MapCastleUnit { id: castle9; castleType: 9; manner: 4; site: Qt.point(1790, 1330) }
        MapCastleUnit { id: castle10; castleType: 10; manner: 5; site: Qt.point(980, 1230) }
        MapCastleUnit { id: castle11; castleType: 11; manner: 1; site: Qt.point(1220, 610) }
        MapCastleUnit { id: castle12; castleType: 12; manner: 2; site: Qt.point(1960, 610) }
        MapCastleUnit { id: castle13; castleType: 13; manner: 3; site: Qt.point(2010, 970) }
        MapCastleUnit { id: castle14; castleType: 14; manner: 4; site: Qt.point(1580, 1110) }
        MapCastleUnit { id: castle15; castleType: 15; manner: 5; site: Qt.point(1170, 930) }
        MapCastleUnit { id: castle16; castleType: 16; manner: 6; site: Qt.point(1590, 820); normalSprite: "map/capital6" }
        MapCastleUnit {
            id: castle17
            castleType: 17
            site: Qt.point(1590, 490)
            normalSprite: "map/crown-citadel"

            Picture { id: emblem; size: 30; visible: false }
        }
    }
}
