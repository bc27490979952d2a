import Velmor

// Meriveth Sound. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.56), Qt.point(0.26, 0.28), Qt.point(0.42, 0.25), Qt.point(0.58, 0.72), Qt.point(0.74, 0.35), Qt.point(0.90, 0.33)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#2E4A5A"
}
