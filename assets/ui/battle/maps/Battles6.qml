import Velmor

// Ashen Waste. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.74), Qt.point(0.26, 0.72), Qt.point(0.42, 0.39), Qt.point(0.58, 0.78), Qt.point(0.74, 0.52), Qt.point(0.90, 0.61)]
    types: [0, 1, 2, 3, 4, 5]
    ground: "#4A3A30"
}
