import Velmor

ProductionTab {
    Node.controller: "GoldDetailUI"
    icon: "icon/gold"
    name: qsTr("Gold")
    listTitle: qsTr("Workshops")
}
