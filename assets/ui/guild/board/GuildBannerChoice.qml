import Velmor

// One of the banners a new guild may fly.
TapArea {
    property bool selected: false
    property alias picture: tile.picture

    implicitWidth: 72
    implicitHeight: 72

    Tile { id: tile; anchors.fill: parent; size: 72; accent: parent.selected ? Theme.goldLight : Theme.rim; picture.anchors.margins: 4 }
    Picture { anchors.right: parent.right; anchors.bottom: parent.bottom; size: 24; sprite: "icon/check"; visible: parent.selected }
}
