import Velmor

// The player's teacher or students, friends and the requests waiting for an answer.
Dialog {
    property list<Item> buttonGifts: [gift0, gift1, gift2]
    property list<Item> textGifts: [gift0.amount, gift1.amount, gift2.amount]
    property list<Item> imgGifts: [gift0.resource, gift1.resource, gift2.resource]

    Node.controller: "FriendsUI"
    title: qsTr("Friends")
    dialogWidth: 1100
    dialogHeight: 696
    leading: IconButton { id: buttonHelp; icon: "icon/help" }

    TabBar {
        Tab { id: toggleMaster; icon: "social/teacher"; text: qsTr("Mentor") }
        Tab { id: toggleFriends; icon: "icon/friends"; text: qsTr("Friends") }
        Tab {
            id: toggleRequests
            icon: "icon/mail"
            text: qsTr("Requests")

            Badge { id: objNotifyRequest; visible: false }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: tableFriends
            anchors { fill: parent; margins: Theme.smallGap }
            rowHeight: 96
            spacing: Theme.smallGap

            Template { id: rowFriend; FriendRow {} }
            Template { id: rowStudent; FriendRowCash {} }
            Template { id: rowRequest; FriendRequestRow {} }
        }
        EmptyNote { id: textEmpty; visible: false }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        Caption { text: qsTr("In the list") }
        Value { id: textCount; text: "0/30" }
        Spacer {}
        Button { id: buttonAdd; icon: "icon/plus"; text: qsTr("Invite"); main: true }
    }

    // Over the window while a teacher picks a gift for a student.
    data: [
        Item {
            id: panelGift
            parent: frame
            anchors.fill: parent
            visible: false
            z: 10

            Rectangle { anchors.fill: parent; radius: Theme.radius; color: Theme.scrim }
            TapArea { id: buttonHideGift; anchors.fill: parent }
            Panel {
                anchors.centerIn: parent
                width: giftColumn.implicitWidth + 2 * Theme.padding
                height: giftColumn.implicitHeight + 2 * Theme.padding

                Blocker {}
                ColumnLayout {
                    id: giftColumn
                    anchors { fill: parent; margins: Theme.padding }
                    spacing: Theme.gap

                    RowLayout {
                        Heading { text: qsTr("Send a gift to"); Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter }
                        IconButton { id: buttonCloseGift; icon: "icon/close" }
                    }
                    Label { id: textGiftStudent; Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: 520; mayElide: true }
                    RowLayout {
                        spacing: Theme.gap

                        GiftChoice { id: gift0 }
                        GiftChoice { id: gift1 }
                        GiftChoice { id: gift2 }
                    }
                }
            }
        }
    ]

    component GiftChoice: Button {
        property alias amount: amountLabel
        property alias resource: resourcePicture

        implicitWidth: 170
        implicitHeight: 120

        ColumnLayout {
            spacing: 2
            Picture { id: resourcePicture; size: 48; Layout.alignment: Qt.AlignHCenter }
            Value { id: amountLabel; Layout.alignment: Qt.AlignHCenter }
        }
    }
}
