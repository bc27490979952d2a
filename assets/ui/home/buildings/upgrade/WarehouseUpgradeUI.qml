import Velmor

UpgradeDialog {
    effectIcon: "icon/storage"
    effectCaption: qsTr("Storage capacity")
    effectFormat: "+{0}"
    secondIcon: "icon/safe"
    secondCaption: qsTr("Safe storage")
}
