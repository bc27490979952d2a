import Velmor

// A lane's end: it counts the players waiting there and takes the sortie tap.
TapArea {
    id: cell

    property int cellId: 0
    readonly property bool isReadyCell: true

    Node.controller: "CoLoaBattleCell"
    implicitWidth: 52
    implicitHeight: 52

    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Qt.darker(Theme.bronze, 1.6)
        border.color: Theme.gold
        border.width: 2
        scale: cell.pressed ? 0.94 : 1
    }
    Picture { anchors.centerIn: parent; size: 26; sprite: "icon/flag"; opacity: 0.45 }
    Value {
        id: numPlayers
        anchors.centerIn: parent
        outlined: true
        font.pixelSize: Theme.smallText
    }
}
