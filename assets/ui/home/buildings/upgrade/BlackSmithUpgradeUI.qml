import Velmor

UpgradeDialog {
    effectIcon: "resource/30"
    effectCaption: qsTr("Shields made")
    effectFormat: "+{0}/h"
}
