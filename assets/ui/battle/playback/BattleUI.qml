import Velmor

// A battle replayed: the field with the defender's camps between the two sides, the log line below.
Item {
    id: screen

    property color colorPlayer: "#4FB0E0"
    property color colorEnemy: "#E0523C"
    property string sprPlayer: "war/player-flag"
    property string sprEnemy: "war/enemy-flag"

    Node.controller: "BattleUI"
    Node.also: ["DialogAnim"]
    anchors.fill: parent

    Rectangle { anchors.fill: parent; color: "black"; Blocker {} }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: "#1A120E" }
            GradientStop { position: 0.5; color: "#2A1C17" }
            GradientStop { position: 1; color: "#120C0A" }
        }
    }
    Item {
        id: field
        anchors { left: leftPlayer.right; right: rightPlayer.left; top: topBar.bottom; bottom: logPanel.top; margins: Theme.gap }

        Item { id: rootMap; anchors.fill: parent }
    }
    Rectangle {
        id: campEffect
        width: 118
        height: 118
        radius: 59
        color: "transparent"
        border.color: Theme.gold
        border.width: 4
        z: 1
        visible: false
        SequentialAnimation on opacity {
            loops: Animation.Infinite
            running: campEffect.visible
            NumberAnimation { from: 1; to: 0.35; duration: 600 }
            NumberAnimation { from: 0.35; to: 1; duration: 600 }
        }
    }
    RowLayout {
        id: topBar
        anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.smallGap }
        width: Math.min(parent.width - 2 * 270, 640)
        height: 64
        spacing: Theme.gap

        IconButton { id: buttonPause; icon: paused ? "icon/play" : "icon/pause"; property bool paused: false }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.glass; border.color: Theme.rim }
            Heading { id: mapName; anchors.centerIn: parent; color: Theme.gold; width: Math.min(implicitWidth, parent.width - 16) }
        }
        IconButton { id: buttonSkip; icon: "icon/skip" }
        IconButton { id: buttonExit; icon: "icon/close" }
    }
    BattlePlayer {
        id: leftPlayer
        leftOrRight: 1
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; leftMargin: Theme.gap; topMargin: Theme.smallGap }
        width: 240
    }
    BattlePlayer {
        id: rightPlayer
        leftOrRight: -1
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; rightMargin: Theme.gap; topMargin: Theme.smallGap }
        width: 240
    }
    Rectangle {
        id: logPanel
        anchors { left: leftPlayer.right; right: rightPlayer.left; bottom: parent.bottom; margins: Theme.gap }
        height: 92
        radius: Theme.radius
        color: Theme.glass
        border.color: Theme.rim

        Paragraph {
            id: battleLog
            anchors.fill: parent
            anchors.margins: Theme.gap
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }
}
