import Velmor

ExploreLandDialog {
    landIcon: "building/3"
    landCaption: qsTr("Workshop land")
}
