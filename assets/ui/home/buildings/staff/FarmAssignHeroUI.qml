import Velmor

AssignHeroDialog {
    effectIcon: "resource/3"
    effectCaption: qsTr("Food production")
}
