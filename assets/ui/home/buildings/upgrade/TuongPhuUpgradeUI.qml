import Velmor

UpgradeDialog {
    effectIcon: "icon/build"
    effectCaption: qsTr("Building time")
    effectFormat: "-{0}%"
    requirementFormat: qsTr("Needs player level {0}")
}
