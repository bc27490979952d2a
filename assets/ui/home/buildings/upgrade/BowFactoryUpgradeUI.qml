import Velmor

UpgradeDialog {
    effectIcon: "resource/31"
    effectCaption: qsTr("Bows made")
    effectFormat: "+{0}/h"
}
