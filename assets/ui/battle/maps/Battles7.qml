import Velmor

// Border Road. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.35), Qt.point(0.26, 0.76), Qt.point(0.42, 0.60), Qt.point(0.58, 0.78), Qt.point(0.74, 0.70), Qt.point(0.90, 0.38)]
    types: [2, 3, 4, 0, 1, 5]
    ground: "#4E4A3A"
}
