import Velmor

// Kharuun Steppe. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.39), Qt.point(0.26, 0.75), Qt.point(0.42, 0.63), Qt.point(0.58, 0.30), Qt.point(0.74, 0.65), Qt.point(0.90, 0.28)]
    types: [4, 0, 1, 2, 3, 5]
    ground: "#5A5232"
}
