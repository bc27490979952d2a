import Velmor

UpgradeDialog {
    effectIcon: "resource/7"
    effectCaption: qsTr("Population growth")
    secondIcon: "icon/population"
    secondCaption: qsTr("Population limit")
    secondFormat: "{0}"
}
