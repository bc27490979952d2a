import Velmor

UpgradeDialog {
    effectIcon: "resource/33"
    effectCaption: qsTr("Horses raised")
    effectFormat: "+{0}/h"
}
