import Velmor

Tile {
    size: 96
    accent: Theme.gold
    picture.anchors.margins: border.width
}
