import Velmor

AssignHeroDialog {
    effectIcon: "icon/storage"
    effectCaption: qsTr("Storage capacity")
    secondIcon: "icon/safe"
    secondCaption: qsTr("Safe storage")
}
