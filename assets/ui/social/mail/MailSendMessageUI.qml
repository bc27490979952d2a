import Velmor

// A new mail or a reply. The limits of the receiver and content are the layout's.
Dialog {
    Node.controller: "MailSendMessageUI"
    title: qsTr("New Mail")
    dialogWidth: 760

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gap

        Label { text: qsTr("To"); color: Theme.muted }
        Input { id: inputReceiver; Layout.fillWidth: true; limit: 40; placeholder: qsTr("Player id") }
        Label { text: qsTr("Subject"); color: Theme.muted }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Input { id: inputTitle; Layout.fillWidth: true }
            Value { id: textReplyCount; visible: false; color: Theme.gold }
        }
    }
    TextBox {
        id: inputContent
        Layout.fillWidth: true
        Layout.preferredHeight: 220
        limit: 500
        placeholder: qsTr("Write your letter here")
    }
    ButtonRow { DialogButton { id: buttonSend; text: qsTr("Send"); icon: "icon/mail"; main: true } }
}
