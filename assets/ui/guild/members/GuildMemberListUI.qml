import Velmor

// The guild's members, leaders first; the president's panel changes a member's role.
Dialog {
    Node.controller: "GuildMemberListUI"
    title: qsTr("Members")
    dialogWidth: 1100
    dialogHeight: 700

    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Picture { sprite: "icon/friends"; size: 30 }
        Value { id: memberCount }
        Spacer {}
        Picture { sprite: "presence/online"; size: 26 }
        Caption { text: qsTr("Online") }
        Value { id: onlineCount }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: table
            anchors.fill: parent
            rowHeight: 92
            spacing: Theme.smallGap

            Template { GuildMemberRow {} }
        }
        // Over the list while a member's role is being changed; a tap beside the panel closes it.
        Item {
            id: objActionsRoot
            anchors.fill: parent
            visible: false

            TapArea { id: buttonHideActions; anchors.fill: parent }
            Panel {
                id: objActions
                x: parent.width - width - 80
                implicitWidth: 300
                implicitHeight: actionColumn.implicitHeight + 2 * Theme.gap

                ColumnLayout {
                    id: actionColumn
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.smallGap

                    // Whose role the buttons change.
                    Label {
                        id: actionMemberName
                        Layout.fillWidth: true
                        Layout.bottomMargin: Theme.smallGap
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.gold
                        mayElide: true
                    }
                    Button { id: buttonVice; text: qsTr("Vice President"); Layout.fillWidth: true }
                    Button { id: buttonMember; text: qsTr("Member"); Layout.fillWidth: true }
                    Button { id: buttonHandOver; text: qsTr("Hand Over"); Layout.fillWidth: true }
                    Button { id: buttonRemove; text: qsTr("Remove Member"); Layout.fillWidth: true; color: Theme.vermilion }
                }
            }
        }
    }
}
