import Velmor

FightingMapLayout {
    spots: [Qt.point(0.1, 0.5), Qt.point(0.27, 0.68), Qt.point(0.43, 0.34), Qt.point(0.58, 0.66), Qt.point(0.74, 0.34), Qt.point(0.9, 0.6)]
    camps: [0, 1, 2, 3, 4, 5]
    ground: "#3F4A2E"
}
