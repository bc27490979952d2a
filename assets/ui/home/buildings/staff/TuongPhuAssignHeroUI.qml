import Velmor

AssignHeroDialog {
    effectIcon: "icon/production"
    effectCaption: qsTr("Output of the castle")
}
