import Velmor

// How the festival works. Fixed content.
WellColumn {
    Node.controller: "UIGroup"
    anchors.fill: parent
    spacing: Theme.padding

    Heading { text: qsTr("Blossoms for the New Year") }
    Repeater {
        model: [
            { sprite: "home/blossoms", text: qsTr("Earn flowers by the tasks of each day: logging in, daily quests, battles, patrols and more. Each task gives flowers up to its daily limit.") },
            { sprite: "icon/gift", text: qsTr("Every 25 flowers open the big gift, as often as you have flowers for it.") },
            { sprite: "icon/star", text: qsTr("Petals fill the time line up to 100. Each gift on it opens once, when you hold the petals it asks for.") },
            { sprite: "icon/clock", text: qsTr("The tasks count afresh at midnight, server time.") }
        ]
        RowLayout {
            required property var modelData

            Layout.fillWidth: true
            spacing: Theme.padding

            Picture { size: 56; sprite: modelData.sprite }
            Paragraph { Layout.fillWidth: true; text: modelData.text }
        }
    }
    Spacer { vertical: true }
}
