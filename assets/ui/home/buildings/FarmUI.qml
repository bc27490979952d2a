import Velmor

BuildingDialog {
    effectIcon: "resource/3"
    effectCaption: qsTr("Food production")
    hasLand: true
    hasWorkers: true
}
