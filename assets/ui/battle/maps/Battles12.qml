import Velmor

// Field of Banners. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.25), Qt.point(0.26, 0.23), Qt.point(0.42, 0.34), Qt.point(0.58, 0.77), Qt.point(0.74, 0.35), Qt.point(0.90, 0.65)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#4A5230"
}
