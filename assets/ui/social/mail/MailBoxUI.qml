import Velmor

// The mail of the court, the letters of other rulers and the realm's news, each on its tab.
Dialog {
    Node.controller: "MailBoxUI"
    title: qsTr("Mail")
    dialogWidth: 1180
    dialogHeight: 696
    padding: 14

    TabBar {
        Tab { id: toggleAll; icon: "icon/mail"; text: qsTr("Mail"); Badge { id: objNotifyAll; visible: false } }
        Tab { id: toggleMessage; icon: "icon/quest"; text: qsTr("Letters"); Badge { id: objNotifyMsg; visible: false } }
        Tab { id: toggleNews; icon: "icon/news"; text: qsTr("News"); Badge { id: objNotifyNews; visible: false } }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: objGroupInbox
            anchors.fill: parent

            MailTabInbox { id: tabAll; visible: false }
            MailTabInbox { id: tabMessage; visible: false; isTabMessage: true }
        }
        MailTabNews { id: tabNews; visible: false }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.padding
        visible: objGroupInbox.visible

        Picture { size: 32; sprite: "icon/mail" }
        Value { id: totalMails; color: Theme.gold }
        Item { Layout.fillWidth: true }
        DialogButton { id: objDelete; text: qsTr("Delete"); red: true; visible: false }
        DialogButton { id: buttonNewMessage; text: qsTr("Write"); icon: "icon/edit"; main: true }
    }
}
