import Velmor

// A chest of the day's quests: the turns in it, and how many claimed quests open it.
Dialog {
    Node.controller: "DailyRewardBonusUI"
    title: qsTr("Daily Chest")
    dialogWidth: 620
    instant: true
    keepInstance: true

    readonly property string descriptionFormat: qsTr("Claim {0} of the day's quests to open this chest.")

    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        spacing: Theme.gap

        Picture { size: 96; sprite: "home/chest" }
        IconValue { id: rewardTurn; icon: "resource/2"; iconSize: 40; label.font.pixelSize: Theme.headingText }
    }
    Paragraph {
        id: description
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
    }
    ButtonRow { DialogButton { id: button; text: qsTr("Open"); main: true } }
}
