import Velmor

ExploreLandDialog {
    landIcon: "building/5"
    landCaption: qsTr("Training land")
}
