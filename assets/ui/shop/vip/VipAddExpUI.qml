import Velmor

// Items that add VIP points.
VipAddTimeUI {
    title: qsTr("VIP Points")
}
