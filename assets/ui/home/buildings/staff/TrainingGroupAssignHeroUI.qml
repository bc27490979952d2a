import Velmor

AssignHeroDialog {
    effectIcon: "resource/24"
    effectCaption: qsTr("Peasants trained")
}
