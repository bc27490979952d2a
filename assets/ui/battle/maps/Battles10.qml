import Velmor

// Smoking Ridge. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.41), Qt.point(0.26, 0.49), Qt.point(0.42, 0.60), Qt.point(0.58, 0.23), Qt.point(0.74, 0.74), Qt.point(0.90, 0.21)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#523E2E"
}
