import Velmor

// A grid of `count` cells, `columns` across, drawn as one item: each cell's ground, and the tint and border of the
// look that the screen chose for it (`fills`, `borders`, `borderWidths`, one entry a look). `fade` in seconds.
TileFieldBase {
    width: columns * cellWidth
    height: Math.ceil(count / Math.max(columns, 1)) * cellHeight
}
