import Velmor

UpgradeDialog {
    effectIcon: "resource/24"
    effectCaption: qsTr("Peasants trained")
    secondIcon: "icon/peasant"
    secondCaption: qsTr("Peasant limit")
}
