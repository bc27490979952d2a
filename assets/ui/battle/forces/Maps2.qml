import Velmor

FightingMapLayout {
    spots: [Qt.point(0.1, 0.36), Qt.point(0.26, 0.72), Qt.point(0.42, 0.38), Qt.point(0.58, 0.72), Qt.point(0.74, 0.38), Qt.point(0.9, 0.72)]
    camps: [2, 3, 4, 5, 0, 1]
    ground: "#2F4A2A"
}
