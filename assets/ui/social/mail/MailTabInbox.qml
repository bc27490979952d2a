import Velmor

// One mail box: the court's mail, or with isTabMessage the letters of other players.
Item {
    property bool isTabMessage: false

    Node.controller: "MailTabInbox"
    anchors.fill: parent

    Table {
        id: tableMails
        anchors.fill: parent
        anchors.margins: Theme.smallGap
        rowHeight: 104

        Template { MailCell {} }
    }
    EmptyNote {
        id: objNoMail
        visible: false
        text: isTabMessage ? qsTr("No letters. Write to a friend, and the answer will wait here.")
                           : qsTr("No mail. Rewards and word from the court will arrive here.")
    }
}
