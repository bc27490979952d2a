import Velmor

UpgradeDialog {
    effectIcon: "resource/34"
    effectCaption: qsTr("Ships built")
    effectFormat: "+{0}/h"
}
