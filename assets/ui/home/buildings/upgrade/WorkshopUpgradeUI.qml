import Velmor

UpgradeDialog {
    effectIcon: "resource/4"
    effectCaption: qsTr("Gold production")
}
