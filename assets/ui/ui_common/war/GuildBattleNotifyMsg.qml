import Velmor

// A war's notices, one at a time, across the top of the war screen. It takes no taps.
Item {
    Node.controller: "GuildBattleNotifyMsg"
    implicitWidth: Math.max(640, messageNofity.anchors.leftMargin + messageNofity.implicitWidth + Theme.gap)
    // A longer notice takes a second line rather than losing its end.
    implicitHeight: Math.max(44, messageNofity.implicitHeight + 2 * Theme.smallGap)

    Rectangle {
        id: groupBroadcast
        anchors.fill: parent
        radius: 22
        color: Theme.glass
        border.color: Theme.rim
        opacity: 0

        Picture { id: horn; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; size: 30; sprite: "icon/bell" }
        Label {
            id: messageNofity
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter }
            anchors { leftMargin: horn.x + horn.width + Theme.smallGap; rightMargin: Theme.gap }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            mayElide: true
        }
    }
}
