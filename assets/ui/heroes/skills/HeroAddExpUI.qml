import Velmor

HeroExpItemsDialog {
    Node.controller: "HeroAddExpUI"
    title: qsTr("Hero experience")
    levelCaption: qsTr("Hero level")
}
