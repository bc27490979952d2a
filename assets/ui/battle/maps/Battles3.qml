import Velmor

// Tamboru Lowlands. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.48), Qt.point(0.26, 0.35), Qt.point(0.42, 0.52), Qt.point(0.58, 0.54), Qt.point(0.74, 0.26), Qt.point(0.90, 0.33)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#3E5A2E"
}
