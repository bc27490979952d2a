import Velmor

// Durnhal Pass. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.56), Qt.point(0.26, 0.65), Qt.point(0.42, 0.65), Qt.point(0.58, 0.77), Qt.point(0.74, 0.62), Qt.point(0.90, 0.75)]
    types: [1, 2, 3, 4, 0, 5]
    ground: "#4A4436"
}
