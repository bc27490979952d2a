import Velmor

// Everything that happened in the guild, newest first.
Dialog {
    Node.controller: "GuildLogUI"
    title: qsTr("Guild News")
    dialogWidth: 900
    dialogHeight: 640

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors.fill: parent
            anchors.margins: Theme.gap

            Paragraph { id: content; Layout.fillWidth: true; font.pixelSize: Theme.smallText }
        }
    }
}
