import QtQuick.Shapes
import Velmor

// One tree, growing from left to right. It spreads over the room it has, and scrolls when that is too little.
ScrollView {
    id: tree

    // The category's id in the design tables.
    property int type
    // The position that bears the crest of kingdom 1, of kingdom 2, and so on.
    property var kingdomCells: []
    property int columns: 1
    property int rows: 1

    readonly property size cellSize: Qt.size(240, 90)
    readonly property int margin: 30
    readonly property real columnPitch: Math.max(300, Math.min(400, (width - 2 * margin - cellSize.width) / Math.max(1, columns - 1)))
    readonly property real rowPitch: Math.max(100, Math.min(160, height / rows))

    function centreX(column: int): real { return contentWidth / 2 + (column - (columns + 1) / 2) * columnPitch }
    function centreY(row: int): real { return contentHeight / 2 + (row - (rows + 1) / 2) * rowPitch }

    Node.controller: "ResearchCategoryUI"
    anchors.fill: parent
    contentWidth: Math.max(width, (columns - 1) * columnPitch + cellSize.width + 2 * margin)
    contentHeight: Math.max(height, rows * rowPitch)

    Item {
        Template {
            id: lines

            Shape {
                id: line

                property int fromColumn
                property int fromRow
                property int toColumn
                property int toRow
                property bool lit: false
                readonly property real rise: tree.centreY(toRow) - tree.centreY(fromRow)

                x: tree.centreX(fromColumn) + tree.cellSize.width / 2
                y: tree.centreY(fromRow)
                z: lit ? 1 : 0
                width: (toColumn - fromColumn) * tree.columnPitch - tree.cellSize.width
                antialiasing: true

                ShapePath {
                    strokeColor: line.lit ? Theme.goldDark : Theme.wellRim
                    strokeWidth: line.lit ? 4 : 3
                    fillColor: "transparent"

                    PathCubic { x: line.width; y: line.rise; control1X: 0.6 * x; control1Y: 0; control2X: 0.4 * x; control2Y: y }
                }
            }
        }
    }
    Item {
        Template {
            id: allCells

            ResearchCell {
                x: Math.round(tree.centreX(column) - width / 2)
                y: Math.round(tree.centreY(row) - height / 2)
                width: tree.cellSize.width
                height: tree.cellSize.height
            }
        }
    }
}
