import Velmor

UpgradeDialog {
    effectIcon: "icon/research"
    effectCaption: qsTr("Research time")
    effectFormat: "-{0}%"
}
