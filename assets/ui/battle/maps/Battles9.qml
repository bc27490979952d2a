import Velmor

// Outer Walls. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.25), Qt.point(0.26, 0.61), Qt.point(0.42, 0.42), Qt.point(0.58, 0.39), Qt.point(0.74, 0.66), Qt.point(0.90, 0.49)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#4A4A48"
}
