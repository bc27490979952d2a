import Velmor

FightingMapLayout {
    spots: [Qt.point(0.1, 0.56), Qt.point(0.27, 0.74), Qt.point(0.43, 0.38), Qt.point(0.58, 0.72), Qt.point(0.74, 0.38), Qt.point(0.9, 0.66)]
    camps: [3, 4, 5, 0, 1, 2]
    ground: "#3E4F2C"
}
