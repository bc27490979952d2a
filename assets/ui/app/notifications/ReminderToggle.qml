import Velmor

Toggle {
    Layout.fillWidth: true
    Layout.preferredWidth: 1
}
