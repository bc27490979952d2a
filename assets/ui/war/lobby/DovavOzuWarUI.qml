import Velmor

// The day's Frontier War matches: set up the war force, register for a match, and enter it while it runs.
Dialog {
    Node.controller: "DovavOzuWarUI"
    title: qsTr("Frontier War")
    dialogWidth: 860

    Paragraph {
        Layout.fillWidth: true
        color: Theme.muted
        text: qsTr("Each match takes up to 120 players and stays open for 30 minutes after its start. Your own match is shown in green.")
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.padding
        Layout.rightMargin: Theme.padding

        Caption { text: qsTr("Start"); Layout.fillWidth: true }
        Caption { text: qsTr("Players") }
    }
    ColumnLayout {
        id: warMatches
        Layout.fillWidth: true
        spacing: Theme.smallGap

        DovavOzuTimeRow {}
        DovavOzuTimeRow {}
        DovavOzuTimeRow {}
        DovavOzuTimeRow {}
        DovavOzuTimeRow {}
        DovavOzuTimeRow {}
    }
    ButtonRow {
        DialogButton { id: buttonForces; text: qsTr("War Force") }
        Badge { id: objNotifyForces; parent: buttonForces; visible: false }
        DialogButton {
            id: btnRegister
            main: true

            Value { id: actionName }
        }
    }
}
