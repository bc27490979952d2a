import Velmor

AssignHeroDialog {
    effectIcon: "resource/4"
    effectCaption: qsTr("Gold production")
}
