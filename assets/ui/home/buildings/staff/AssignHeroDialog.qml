import Velmor

// Abstract: picks a building's staff. A variant names what the hero improves, and the second thing if there are two.
HeroChoiceDialog {
    property alias effectIcon: effect.icon
    property alias effectCaption: effect.caption
    property alias secondIcon: secondEffect.icon
    property alias secondCaption: secondEffect.caption
    property string effectFormat: "+{0}%"

    Node.controller: "BuildingAssingHeroUI"
    // After the entry for "nobody".
    tutorialOffsetHero: 1
    title: qsTr("Appoint a hero")
    heading: Heading { id: funcName; Layout.fillWidth: true; Layout.preferredHeight: Theme.touch }
    heroHint: qsTr("Nobody will hold this post.")
    compactHero: false

    WellColumn {
        Caption { Layout.fillWidth: true; text: qsTr("The bonus now, and at full proficiency") }
        EffectChange { id: effect }
        EffectChange { id: secondEffect; visible: caption !== "" }
    }
}
