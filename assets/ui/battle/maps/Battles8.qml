import Velmor

// Old Mill Crossing. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.43), Qt.point(0.26, 0.30), Qt.point(0.42, 0.32), Qt.point(0.58, 0.24), Qt.point(0.74, 0.40), Qt.point(0.90, 0.56)]
    types: [3, 4, 0, 1, 2, 5]
    ground: "#44503A"
}
