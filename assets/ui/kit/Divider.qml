import Velmor

Rectangle {
    Layout.fillWidth: true
    implicitHeight: 1
    color: Theme.wellRim
}
