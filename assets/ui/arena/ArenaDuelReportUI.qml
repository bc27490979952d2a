import Velmor

// The fights of a duel that the server has recorded, each with its written report and its replay.
Dialog {
    property list<Item> fightRows: [fight1, fight2, fight3, fight4]
    property list<Item> reports: [fight1.caption, fight2.caption, fight3.caption, fight4.caption]
    property list<Item> buttonReports: [fight1.report, fight2.report, fight3.report, fight4.report]
    property list<Item> buttonReplays: [fight1.replay, fight2.replay, fight3.replay, fight4.replay]
    // What each row's buttons send as the fight's index.
    property var fights: [1, 2, 3, 4]

    Node.controller: "ArenaDuelReportUI"
    title: qsTr("Duel Reports")
    dialogWidth: 860

    FightRow { id: fight1 }
    FightRow { id: fight2 }
    FightRow { id: fight3 }
    FightRow { id: fight4 }
    Reason { id: notFought; text: qsTr("This duel has not been fought yet. Its fights are listed here once its round has been fought.") }
    Reason { id: notRecorded; text: qsTr("No fight of this duel has been recorded.") }

    component FightRow: WellRow {
        readonly property Item caption: text
        readonly property Item report: buttonReport
        readonly property Item replay: buttonReplay

        padding: 8
        spacing: Theme.smallGap

        Picture { sprite: "icon/battle"; size: 36 }
        Value { id: text; Layout.fillWidth: true; mayElide: true; maximumLineCount: 3; wrapMode: Text.Wrap }
        Button { id: buttonReport; icon: "icon/report"; text: qsTr("Report") }
        Button { id: buttonReplay; icon: "icon/play"; text: qsTr("Replay") }
    }

    // Why no fight is listed.
    component Reason: Paragraph {
        Layout.topMargin: Theme.gap
        Layout.bottomMargin: Theme.gap
        visible: false
        color: Theme.muted
        font.italic: true
        horizontalAlignment: Text.AlignHCenter
    }
}
