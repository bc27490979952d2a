import Velmor

AssignHeroDialog {
    effectIcon: "resource/7"
    effectCaption: qsTr("Population growth")
}
