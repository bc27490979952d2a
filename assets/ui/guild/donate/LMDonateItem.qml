import Velmor

// A way to donate: the points it gives above, its price and the button below.
WellColumn {
    Node.controller: "LMDonateItem"
    property int donateId: 1
    property string icon: "icon/gold"
    spacing: Theme.smallGap

    Picture { Layout.alignment: Qt.AlignHCenter; sprite: icon; size: 96 }
    RowLayout {
        Layout.alignment: Qt.AlignHCenter
        Picture { sprite: "icon/guild"; size: 30 }
        Heading { id: bonus; color: Theme.gold }
    }
    GiftResourceCell { id: cost; Layout.alignment: Qt.AlignHCenter; size: 84 }
    Button { id: buttonDonate; Layout.fillWidth: true; text: qsTr("Donate"); main: true }
}
