import Velmor

Dialog {
    Node.controller: "NotiSettingsUI"
    tutorial: TutorialClickUI { regionRects: [buttonClose] }
    title: qsTr("Reminders")
    dialogWidth: 900

    Paragraph { text: qsTr("Choose what you want to hear about while you are away."); color: Theme.muted }
    RowLayout {
        spacing: Theme.gap

        WellColumn {
            Layout.preferredWidth: 1

            Heading { text: qsTr("Your kingdom") }
            ReminderToggle { id: toggleUpgrade; icon: "icon/build"; text: qsTr("A building is upgraded") }
            ReminderToggle { id: toggleResearch; icon: "icon/research"; text: qsTr("A research is complete") }
            ReminderToggle { id: toggleRecruitSoldier; icon: "icon/army"; text: qsTr("Soldiers are recruited") }
            ReminderToggle { id: togglePatrol; icon: "icon/patrol"; text: qsTr("A patrol is ready") }
            ReminderToggle { id: toggleDelayQuest; icon: "icon/quest"; text: qsTr("A timed quest ends") }
        }
        WellColumn {
            Layout.preferredWidth: 1

            Heading { text: qsTr("Events and wars") }
            ReminderToggle { id: toggleRecruitTicket; icon: "icon/hero"; text: qsTr("A recruitment ticket waits") }
            ReminderToggle { id: toggleSaleOff; icon: "icon/sale"; text: qsTr("New offers arrive") }
            ReminderToggle { id: toggleArena; icon: "icon/arena"; text: qsTr("The Arena opens") }
            ReminderToggle { id: toggleTDC; icon: "icon/battle"; text: qsTr("The Frontier War starts") }
            ReminderToggle { id: toggleColoa; icon: "icon/castle"; text: qsTr("The Citadel Siege starts") }
        }
    }
}
