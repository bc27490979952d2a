import Velmor

AssignHeroDialog {
    effectIcon: "icon/spy"
    effectCaption: qsTr("Spy points")
}
