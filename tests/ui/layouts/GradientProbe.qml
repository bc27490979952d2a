import Velmor

Item {
    anchors.fill: parent

    GradientLabel { id: headline; x: 100; y: 100; font.pixelSize: 40 }
}
