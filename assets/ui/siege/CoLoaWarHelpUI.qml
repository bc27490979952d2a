import Velmor

// How the citadel's siege goes, from registration to reward. Fixed content.
Dialog {
    Node.controller: "CoLoaWarHelpUI"
    title: qsTr("The Citadel Siege")
    dialogWidth: 900
    dialogHeight: 620

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        ScrollColumn {
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.padding

            Repeater {
                model: [
                    { sprite: "icon/castle", text: qsTr("The guild that holds the citadel defends it. Every other guild that registers attacks it.") },
                    { sprite: "icon/calendar", text: qsTr("Guilds register during the day's registration hours. The siege begins at the daily match time.") },
                    { sprite: "icon/army", text: qsTr("Set up your war force before the siege: it is the force that fights for you on the field.") },
                    { sprite: "icon/attack", text: qsTr("Five minutes before the start, members of a guild that takes part may enter the siege.") },
                    { sprite: "icon/trophy", text: qsTr("When the siege ends, the guild that did the castle the most harm takes the citadel.") }
                ]
                RowLayout {
                    required property var modelData

                    Layout.fillWidth: true
                    spacing: Theme.padding

                    Picture { size: 56; sprite: modelData.sprite }
                    Paragraph { Layout.fillWidth: true; text: modelData.text }
                }
            }
        }
    }
}
