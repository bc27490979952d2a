import Velmor

// Eshwyn Wood. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.26), Qt.point(0.26, 0.48), Qt.point(0.42, 0.72), Qt.point(0.58, 0.59), Qt.point(0.74, 0.70), Qt.point(0.90, 0.27)]
    types: [2, 3, 4, 0, 1, 5]
    ground: "#2F4A2C"
}
