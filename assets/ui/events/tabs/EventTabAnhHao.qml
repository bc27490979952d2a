import Velmor

// Gathering of Heroes: a gift on each of three days.
EventTabDaily {
    Node.controller: "EventTabAnhHao"
    eventId: 2
    heading: qsTr("Log in on three days for a hero's gift")

    Picture { size: 150; sprite: "icon/hero" }
}
