import Velmor

// Stars gather into a light that bursts. Centre it on the reward; it may be larger than its parent.
Item {
    id: effect

    readonly property real gather: clip.phase(0, 0.45)
    readonly property real burst: clip.phase(0.45, clip.duration)

    Node.controller: "RecruitAnimEffect"
    implicitWidth: 220
    implicitHeight: 220
    visible: false

    Clip { id: clip; name: "recruit_effect"; duration: 0.9; events: ({ ShowResult: 0.45, EffectEnd: 0.9 }) }
    Rectangle {
        anchors.centerIn: parent
        width: effect.width * (0.6 * effect.gather + 0.2 * effect.burst)
        height: width
        radius: width / 2
        color: Theme.goldLight
        opacity: effect.gather * Math.max(0, 1 - 2 * effect.burst)
    }
    Rectangle {
        anchors.centerIn: parent
        width: effect.width * (0.6 + 0.4 * effect.burst)
        height: width
        radius: width / 2
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        opacity: effect.burst > 0 ? 1 - effect.burst : 0
    }
    Repeater {
        model: 8

        Picture {
            required property int index
            readonly property real angle: (index / 4 + effect.gather / 2) * Math.PI
            readonly property real reach: effect.width / 2 * (1 - effect.gather + Math.sqrt(effect.burst))

            x: (effect.width - width) / 2 + reach * Math.cos(angle)
            y: (effect.height - height) / 2 + reach * Math.sin(angle)
            size: 28
            sprite: "icon/star"
            opacity: effect.gather - effect.burst
        }
    }
}
