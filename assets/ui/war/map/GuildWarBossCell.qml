import Velmor

// A boss's stronghold; while the boss is away, the time until it returns.
Item {
    Node.controller: "GuildWarBossCell"

    Picture { id: bossIcon; anchors.centerIn: parent; size: 60 }
    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        width: Math.min(parent.width - 4, rebornTime.implicitWidth + 10)
        clip: true
        height: 22
        radius: 6
        color: Theme.shadow
        visible: false

        Value { id: rebornTime; anchors.centerIn: parent; font.pixelSize: Theme.smallestText; color: Theme.caution }
    }
}
