import Velmor

FightingMapLayout {
    spots: [Qt.point(0.1, 0.7), Qt.point(0.26, 0.36), Qt.point(0.42, 0.7), Qt.point(0.58, 0.36), Qt.point(0.74, 0.7), Qt.point(0.9, 0.36)]
    camps: [4, 5, 0, 1, 2, 3]
    ground: "#55513A"
}
