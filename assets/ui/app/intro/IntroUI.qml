import Velmor

Rectangle {
    id: intro

    // How much of the slide's words is seen.
    readonly property real legible: next.time > 0 ? 1 - next.phase(0, 0.45) + next.phase(0.7, 1.4) : first.phase(0.7, 1.4)

    Node.controller: "IntroUI"
    anchors.fill: parent
    color: "black"

    Clip { id: first; name: "intro-anim"; duration: 1.6 }
    Clip { id: next; name: "intro-next"; duration: 1.6 }

    Picture { id: bg1; anchors.fill: parent; scaling: Picture.Cover; opacity: next.time > 0 ? 1 : first.phase(0, 1.2) }
    Picture { id: bg2; anchors.fill: parent; scaling: Picture.Cover; opacity: next.phase(0, 1.2) }

    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 230
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.45; color: Theme.shadow }
        }
    }
    Paragraph {
        id: messageText
        anchors { horizontalCenter: parent.horizontalCenter; bottom: tapHint.top; bottomMargin: Theme.gap }
        width: 1000
        opacity: intro.legible
        horizontalAlignment: Text.AlignHCenter
        font.family: Theme.headingFont
        font.pixelSize: Theme.titleText
        outlined: true
    }
    IconValue {
        id: tapHint
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.padding }
        visible: false
        icon: "icon/pointer"
        iconSize: 24
        text: qsTr("Tap to continue")
        label.color: Theme.gold
        label.font.pixelSize: Theme.smallText
    }
    TapArea { id: buttonNext; anchors.fill: parent }
}
