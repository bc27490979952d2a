import Velmor

BuildingDialog {
    Node.also: ["DialogAnim", "ResearchUI"]
    tutorialExtra: buttonArmy
    effectIcon: "icon/research"
    effectCaption: qsTr("Research time")
    effectFormat: "-{0}%"
    hasDetails: false
    staffAside: true
    effectActions: Button { id: buttonTimeDetail; Layout.minimumWidth: 150; text: qsTr("Details") }

    component Field: RoundButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        size: 92
        color: Theme.azure
    }

    Heading { text: qsTr("Research slots") }
    ResearchSlots { id: researchSlots }
    Heading { text: qsTr("Fields of study") }
    WellRow {
        spacing: 0

        Field { id: buttonManagement; icon: "icon/castle"; text: qsTr("Governance") }
        Field { id: buttonArmy; icon: "icon/army"; text: qsTr("Army") }
        Field { id: buttonEquipment; icon: "icon/equipment"; text: qsTr("Equipment") }
        Field { id: buttonHero; icon: "icon/hero"; text: qsTr("Heroes") }
        Field { id: buttonFactory; icon: "icon/production"; text: qsTr("Industry") }
    }
}
