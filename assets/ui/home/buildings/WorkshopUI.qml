import Velmor

BuildingDialog {
    effectIcon: "resource/4"
    effectCaption: qsTr("Gold production")
    hasLand: true
    hasWorkers: true
}
