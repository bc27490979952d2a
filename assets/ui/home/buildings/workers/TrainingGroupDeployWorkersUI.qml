import Velmor

DeployWorkersDialog {
    effectIcon: "resource/24"
    effectCaption: qsTr("Peasants trained")
}
