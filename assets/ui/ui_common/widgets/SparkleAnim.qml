import Velmor

Picture {
    // Seconds of fading, and of darkness.
    property real duration: 0.9
    property real sleep: 0.6

    Node.controller: "SparkleAnim"
    size: 26
    sprite: "icon/star"
}
