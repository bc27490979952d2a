import Velmor

// Abstract: picks a building's staff. A variant names what the hero improves, and the second thing if there are two.
Dialog {
    property alias effectIcon: effect.icon
    property alias effectCaption: effect.caption
    property alias secondIcon: secondEffect.icon
    property alias secondCaption: secondEffect.caption
    property string effectFormat: "+{0}%"

    Node.controller: "BuildingAssingHeroUI"
    title: qsTr("Appoint a hero")
    dialogWidth: 1180
    dialogHeight: 640

    RowLayout {
        spacing: Theme.padding

        HeroSelectList { id: heroSelectList; Layout.preferredWidth: 1 }
        ColumnLayout {
            Layout.preferredWidth: 1
            spacing: 8

            Heading { id: funcName; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch }
            HeroAssignDetail { id: heroExecute; emptyText: qsTr("Nobody will hold this post.") }
            WellColumn {
                Caption { Layout.fillWidth: true; text: qsTr("The bonus now, and at full proficiency") }
                EffectChange { id: effect }
                EffectChange { id: secondEffect; visible: caption !== "" }
            }
            Spacer { vertical: true }
            ButtonRow { DialogButton { id: buttonConfirm; main: true; text: qsTr("Confirm") } }
        }
    }
}
