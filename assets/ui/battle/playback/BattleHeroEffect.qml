import Velmor

// The banner of a tactic or a shout: the hero's portrait sweeps in over its half of the field and its words follow.
Item {
    id: banner

    // 1 on the attacker's half, -1 on the defender's.
    property int side: 1
    readonly property real arrive: clip.phase(0, 0.35)
    readonly property real words: clip.phase(0.35, 0.6)
    readonly property real leave: clip.phase(1.3, clip.duration)

    Node.controller: "BattleHeroEffect"
    visible: false

    Clip { id: clip; name: "hero_effect"; duration: 1.6; events: ({ EffectTextShown: 0.6, EffectEnd: 1.6 }) }
    Rectangle {
        id: band
        anchors.verticalCenter: parent.verticalCenter
        x: banner.side > 0 ? -width * (1 - banner.arrive) : parent.width - width * banner.arrive
        width: parent.width
        height: 170
        opacity: 1 - banner.leave
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: banner.side > 0 ? "#F0A8321F" : "#00A8321F" }
            GradientStop { position: 0.55; color: "#D02A1C17" }
            GradientStop { position: 1; color: banner.side > 0 ? "#002A1C17" : "#F02F6690" }
        }
        Rectangle { width: parent.width; height: 3; color: Theme.gold }
        Rectangle { width: parent.width; height: 3; y: parent.height - height; color: Theme.gold }

        Rectangle {
            id: portrait
            anchors.verticalCenter: parent.verticalCenter
            x: banner.side > 0 ? Theme.gap : parent.width - width - Theme.gap
            width: 150
            height: 150
            radius: Theme.radius
            color: Theme.well
            border.color: Theme.gold
            border.width: 3
            scale: 0.8 + 0.2 * banner.arrive

            Picture { id: heroImage; anchors.fill: parent; anchors.margins: 4; scaling: Picture.Cover }
        }
        Label {
            id: heroText
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: 12 * (1 - banner.words)
            x: banner.side > 0 ? portrait.x + portrait.width + Theme.gap : Theme.gap
            width: parent.width - portrait.width - 3 * Theme.gap
            horizontalAlignment: banner.side > 0 ? Text.AlignLeft : Text.AlignRight
            font.family: Theme.headingFont
            font.pixelSize: 34
            font.bold: true
            color: Theme.goldLight
            outlined: true
            opacity: banner.words
        }
    }
}
