import Velmor

// An offer or an event, with a countdown under its name while `timer` is active.
HomeButton {
    id: offer

    property alias timer: timer

    size: 56
    color: Theme.vermilion
    label.font.pixelSize: Theme.smallestText
    visible: false
    interactable: false

    Value {
        id: timer
        parent: offer
        anchors { top: parent.bottom; horizontalCenter: parent.horizontalCenter; topMargin: -4 }
        color: Theme.goldLight
        font.pixelSize: Theme.smallestText
        outlined: true
    }
}
