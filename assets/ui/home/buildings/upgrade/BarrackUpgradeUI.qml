import Velmor

UpgradeDialog {
    effectIcon: "icon/recruit"
    effectCaption: qsTr("Recruits at a time")
    effectFormat: "{0}"
    secondIcon: "icon/morale"
    secondCaption: qsTr("Morale from one training")
}
