import Velmor

UpgradeDialog {
    effectIcon: "icon/spy"
    effectCaption: qsTr("Spy points")
    effectFormat: "{0}"
}
