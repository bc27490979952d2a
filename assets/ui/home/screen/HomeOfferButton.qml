import Velmor

// An offer or an event, with a countdown under its name while `timer` is active.
HomeButton {
    id: offer

    property alias timer: timer
    property bool hasFigure: timer.visible

    size: 56
    plate.width: width - Theme.smallGap
    plate.height: label.height + (hasFigure ? timer.height - 4 : 0)
    visible: false
    interactable: false

    Value {
        id: timer
        parent: offer
        z: 1
        // Only a time decades away fills it.
        width: Math.min(implicitWidth, offer.plate.width)
        mayElide: true
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -4 }
        color: Theme.goldLight
        font.pixelSize: Theme.smallestText
    }
}
