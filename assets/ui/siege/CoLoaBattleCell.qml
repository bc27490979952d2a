import Velmor

// A cell of the siege's field that figures stand on. Fifty-one of them fill the screen, so each is one picture.
Item {
    id: cell

    property int cellId: 0
    readonly property bool isReadyCell: false

    Node.controller: "CoLoaBattleCell"
    implicitWidth: 52
    implicitHeight: 52

    Picture { anchors.centerIn: parent; size: 44; sprite: "siege/well" }
}
