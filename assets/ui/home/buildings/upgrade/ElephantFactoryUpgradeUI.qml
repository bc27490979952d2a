import Velmor

UpgradeDialog {
    effectIcon: "resource/32"
    effectCaption: qsTr("Elephants raised")
    effectFormat: "+{0}/h"
}
