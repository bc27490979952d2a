import Velmor

BuildingDialog {
    Node.also: ["DialogAnim", "TrainingGroupUI"]
    effectIcon: "resource/24"
    effectCaption: qsTr("Peasants")
    hasLand: true
    hasWorkers: true

    StatRow { icon: "icon/army"; caption: qsTr("Peasant limit"); Value { id: maxSoldiers; color: Theme.good } }
}
