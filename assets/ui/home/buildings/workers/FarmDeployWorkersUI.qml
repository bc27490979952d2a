import Velmor

DeployWorkersDialog {
    effectIcon: "resource/3"
    effectCaption: qsTr("Food production")
}
