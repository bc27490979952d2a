import Velmor

// A war's notices, one at a time, across the top of the war screen. It takes no taps.
Item {
    Node.controller: "GuildBattleNotifyMsg"
    implicitWidth: 640
    implicitHeight: 44

    Rectangle {
        id: groupBroadcast
        anchors.fill: parent
        radius: height / 2
        color: Theme.glass
        border.color: Theme.rim
        opacity: 0

        Picture { id: horn; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 30; sprite: "icon/bell" }
        Label {
            id: messageNofity
            anchors { fill: parent; leftMargin: horn.x + horn.width + Theme.smallGap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            mayElide: true
        }
    }
}
