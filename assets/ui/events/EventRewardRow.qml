import Velmor

// A row of an event list or of the milestones: its name, a dot where a reward waits, and the time it has left.
TapArea {
    id: row

    property bool selected: false

    Node.controller: "EventRewardRow"
    implicitWidth: 300
    implicitHeight: 84

    Well {
        anchors.fill: parent
        anchors.margins: 3
        selected: row.selected || row.pressed

        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.padding
            anchors.rightMargin: Theme.padding
            spacing: 0

            Value {
                id: eventName
                Layout.fillWidth: true
                color: row.selected ? Theme.goldLight : Theme.text
                elide: Text.ElideRight
            }
            Caption { id: timer; color: Theme.gold; visible: false }
        }
        Picture {
            id: animHot
            anchors { right: parent.right; bottom: parent.bottom; margins: 4 }
            size: 28
            sprite: "icon/star"
            visible: false
        }
        Badge { id: objNotify; visible: false }
    }
}
