import Velmor

// Crown Approach. The camps, from the first base to the last.
BattleMapBase {
    spots: [Qt.point(0.10, 0.62), Qt.point(0.26, 0.71), Qt.point(0.42, 0.26), Qt.point(0.58, 0.67), Qt.point(0.74, 0.43), Qt.point(0.90, 0.55)]
    types: [1, 2, 3, 4, 0, 5]
    ground: "#3A4458"
}
