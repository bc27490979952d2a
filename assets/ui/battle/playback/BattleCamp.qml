import Velmor

// A defender's base on the battle map, in the colours of whoever holds it now.
Item {
    id: camp

    property int campType: 0
    property int number: 1
    property bool held: true

    Node.controller: "BattleCamp"
    width: 96
    height: 96

    Picture { id: terrainImage; anchors.centerIn: parent; size: 128; opacity: 0.85; visible: false }
    Rectangle {
        anchors.centerIn: parent
        width: 84
        height: 84
        radius: 42
        color: Theme.shadow
        border.color: camp.held ? Theme.azure : Theme.vermilion
        border.width: 4
        Behavior on border.color { ColorAnimation { duration: 300 } }
    }
    Picture { id: campIcon; anchors.centerIn: parent; size: 64 }
    Rectangle {
        anchors { right: parent.right; bottom: parent.bottom }
        width: 30
        height: 30
        radius: 15
        color: Theme.panel
        border.color: Theme.gold
        Value { anchors.centerIn: parent; text: camp.number; font.pixelSize: Theme.smallestText }
    }
}
