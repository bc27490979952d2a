import Velmor

// Five questions on what the tutorial showed; one page at a time.
Dialog {
    component Page: ColumnLayout {
        Layout.fillWidth: true
        spacing: Theme.gap
        visible: false
    }
    component Note: RowLayout {
        property alias icon: noteTile.sprite
        property alias accent: noteTile.accent
        property alias text: noteText.text

        spacing: Theme.padding

        Tile { id: noteTile; size: 96 }
        Paragraph { id: noteText; lineHeight: 1.1 }
    }
    component Answer: Well {
        property alias toggle: answerToggle

        Layout.fillWidth: true
        implicitHeight: answerToggle.implicitHeight + 2 * Theme.smallGap
        selected: answerToggle.checked

        Toggle {
            id: answerToggle
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
            round: true
        }
    }

    Node.controller: "TutorialTestUI"
    dialogWidth: 820
    closable: false

    Page {
        id: objGroupIntro

        Note {
            icon: "icon/guide"
            text: qsTr("You have seen the first steps of ruling a realm. Answer five questions on them, all five rightly, and your tutor has a reward for you.")
        }
        ButtonRow {
            DialogButton { id: buttonIntroGiveUp; text: qsTr("Give Up") }
            DialogButton { id: buttonBegin; text: qsTr("Begin"); main: true }
        }
    }
    Page {
        id: objGroupTest

        Paragraph {
            id: question
            Layout.minimumHeight: 2 * Theme.touch
            color: Theme.gold
            font.pixelSize: Theme.headingText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
        Answer { id: answer1 }
        Answer { id: answer2 }
        ButtonRow { DialogButton { id: buttonNext; text: qsTr("Answer"); main: true } }
    }
    Page {
        id: objGroupResult

        Note {
            icon: "icon/trophy"
            accent: Theme.gold
            text: qsTr("Every answer is right. Your tutor is pleased: claim your reward.")
        }
        ButtonRow { DialogButton { id: buttonClaim; text: qsTr("Claim Reward"); main: true } }
    }
    Page {
        id: objGroupRetry

        Note {
            icon: "icon/alert"
            accent: Theme.vermilion
            text: qsTr("Not quite: an answer was wrong or missing. Try again with new questions, or give up the test.")
        }
        ButtonRow {
            DialogButton { id: buttonRetryGiveUp; text: qsTr("Give Up") }
            DialogButton { id: buttonRetry; text: qsTr("Try Again"); main: true }
        }
    }
    Page {
        id: objGroupCancel

        Note {
            icon: "icon/warning"
            accent: Theme.vermilion
            text: qsTr("The test will not be offered again, and its reward will be lost.")
        }
        ButtonRow {
            DialogButton { id: buttonBack; text: qsTr("Back") }
            DialogButton { id: buttonGiveUp; text: qsTr("Give Up"); red: true }
        }
    }
}
