import Velmor

UpgradeDialog {
    effectIcon: "resource/3"
    effectCaption: qsTr("Food production")
}
