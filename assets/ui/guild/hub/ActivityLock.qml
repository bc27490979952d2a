import Velmor

// Over a card whose war is not open to the player yet: the lock on its emblem, the word at its foot.
Rectangle {
    anchors.fill: parent
    anchors.margins: 4
    radius: Theme.radius
    color: Theme.shadow

    Picture { anchors.horizontalCenter: parent.horizontalCenter; y: 70; sprite: "icon/lock"; size: 110 }
    Heading {
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.padding
        text: qsTr("Locked")
        color: Theme.gold
    }
}
