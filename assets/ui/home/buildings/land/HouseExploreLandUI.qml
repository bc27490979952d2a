import Velmor

ExploreLandDialog {
    landIcon: "building/4"
    landCaption: qsTr("Housing land")
}
