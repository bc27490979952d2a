import Velmor

Dialog {
    Node.controller: "HeroOldInfoUI"
    title: qsTr("Old age")
    dialogWidth: 640

    RowLayout {
        spacing: Theme.gap

        Picture { Layout.alignment: Qt.AlignTop; size: 64; sprite: "icon/hourglass" }
        Paragraph {
            Layout.fillWidth: true
            text: qsTr("Heroes grow old with the years. From the age of 60 their strength, intelligence, agility and command wane, more with each decade, and the figures that age has lowered are shown in red. Past 69 a hero is ready to retire, and retiring gives back part of what the hero's training cost.")
        }
    }
}
