import Velmor

AssignHeroDialog {
    effectIcon: "icon/recruit"
    effectCaption: qsTr("Recruits at a time")
    secondIcon: "icon/morale"
    secondCaption: qsTr("Morale from one training")
}
