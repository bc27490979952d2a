import Velmor

ExploreLandDialog {
    landIcon: "building/2"
    landCaption: qsTr("Farmland")
}
