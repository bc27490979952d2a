import Velmor

AssignHeroDialog {
    effectIcon: "icon/research"
    effectCaption: qsTr("Research time")
    effectFormat: "-{0}%"
}
