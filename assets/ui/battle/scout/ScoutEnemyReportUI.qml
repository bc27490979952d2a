import Velmor

// The player's own scout: the level the spies reached and what they found.
ScoutReportBase {
    Node.controller: "ScoutEnemyReportUI"
    dialogHeight: 640

    Label { id: scoutLevel; visible: false; text: qsTr("Spy level {0}"); color: Theme.gold; font.bold: true }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.minimumHeight: 200

        ScrollColumn {
            anchors.fill: parent
            anchors.margins: Theme.gap
            Paragraph { id: result; Layout.fillWidth: true }
        }
        EmptyNote { visible: result.text.length === 0; text: qsTr("The spies came back with nothing to tell.") }
    }
}
