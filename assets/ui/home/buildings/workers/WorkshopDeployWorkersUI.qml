import Velmor

DeployWorkersDialog {
    effectIcon: "resource/4"
    effectCaption: qsTr("Gold production")
}
