import Velmor

FightingMapLayout {
    spots: [Qt.point(0.1, 0.3), Qt.point(0.26, 0.64), Qt.point(0.42, 0.32), Qt.point(0.58, 0.64), Qt.point(0.74, 0.32), Qt.point(0.9, 0.64)]
    camps: [2, 3, 4, 5, 0, 1]
    ground: "#3A4A34"
}
