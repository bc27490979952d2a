import Velmor

ProductionTab {
    Node.controller: "FoodDetailUI"
    icon: "icon/food"
    name: qsTr("Food")
    listTitle: qsTr("Farms")
}
