import Velmor

// A cell of the siege's field. The lanes' ends are the ready cells: they count the players waiting there and take
// the sortie tap.
TapArea {
    id: cell

    property int cellId: 0
    property bool isReadyCell: false

    Node.controller: "CoLoaBattleCell"
    implicitWidth: 52
    implicitHeight: 52
    interactable: isReadyCell

    Rectangle {
        anchors.fill: parent
        anchors.margins: cell.isReadyCell ? 0 : 4
        radius: cell.isReadyCell ? Theme.radius : width / 2
        color: cell.isReadyCell ? Qt.darker(Theme.bronze, 1.6) : Theme.well
        border.color: cell.isReadyCell ? Theme.gold : Theme.wellRim
        border.width: cell.isReadyCell ? 2 : 1
        scale: cell.pressed ? 0.94 : 1
    }
    Picture { anchors.centerIn: parent; size: 26; sprite: "icon/flag"; visible: cell.isReadyCell; opacity: 0.45 }
    Value {
        id: numPlayers
        anchors.centerIn: parent
        visible: cell.isReadyCell
        outlined: true
        font.pixelSize: Theme.smallText
    }
}
