import Velmor

// One player on the siege's field: a shield in the colours of its cell's side, its name below and, for the player,
// an arrow above. Tapping it casts the chosen war item.
TapArea {
    id: figure

    readonly property bool red: standRed.playing || walkRed.playing || attackRed.playing
    readonly property bool walking: walkBlue.playing || walkRed.playing
    readonly property bool attacking: attackBlue.playing || attackRed.playing

    Node.controller: "CoLoaBattlePlayer"
    width: 48
    height: 48

    Item {
        id: animPlayer
        anchors.fill: parent

        Clip { id: standBlue; name: "standing_blue"; duration: 1.6; loops: true }
        Clip { id: walkBlue; name: "walking_blue"; duration: 0.5; loops: true }
        Clip { id: attackBlue; name: "walking_blue_attack"; duration: 0.4; loops: true }
        Clip { id: standRed; name: "standing_red"; duration: 1.6; loops: true }
        Clip { id: walkRed; name: "walking_red"; duration: 0.5; loops: true }
        Clip { id: attackRed; name: "walking_red_attack"; duration: 0.4; loops: true }
    }
    Item {
        id: transDir
        anchors.fill: parent

        Picture {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: figure.walking ? -3 * Math.abs(Math.sin(6.28 * walkBlue.progress + 6.28 * walkRed.progress)) : 0
            size: 38
            sprite: figure.red ? "siege/shield-red" : "siege/shield-blue"
        }
        Picture {
            anchors.centerIn: parent
            size: 26
            sprite: "icon/attack"
            rotation: figure.attacking ? 30 * Math.sin(6.28 * (attackBlue.progress + attackRed.progress)) : 0
        }
    }
    Item { id: attachments; anchors.fill: parent }
    Picture {
        id: objArrowMyPlayer
        anchors { bottom: parent.top; horizontalCenter: parent.horizontalCenter }
        size: 22
        sprite: "icon/arrow-down"
        visible: false
    }
    Label {
        id: playerName
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -4 }
        // Narrower than a cell and its gap, so that the names of figures on neighbouring cells never run together.
        width: 52
        horizontalAlignment: Text.AlignHCenter
        mayElide: true
        outlined: true
        font.pixelSize: Theme.smallestText
    }
}
