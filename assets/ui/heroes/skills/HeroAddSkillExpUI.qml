import Velmor

HeroExpItemsDialog {
    Node.controller: "HeroAddSkillExpUI"
    title: qsTr("Skill experience")
    levelCaption: qsTr("Skill level")
}
