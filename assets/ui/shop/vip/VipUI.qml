import Velmor

// VIP standing, the benefits of each level, and the daily reward.
Dialog {
    Node.controller: "VipUI"
    title: qsTr("VIP")
    dialogWidth: 1100
    dialogHeight: 680

    RowLayout {
        spacing: Theme.gap

        VipHeader { id: header; Layout.fillWidth: true }
        ColumnLayout {
            spacing: Theme.smallGap

            Button { id: buttonActive; Layout.fillWidth: true; main: true; icon: "icon/vip"; text: qsTr("Activate") }
            Button { id: buttonAddTime; Layout.fillWidth: true; icon: "icon/clock"; text: qsTr("Add time") }
            Button { id: objBtnAddExp; Layout.fillWidth: true; color: Theme.azure; icon: "icon/plus"; text: qsTr("Add points") }
        }
    }
    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.gap

        WellColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 3

            RowLayout {
                IconButton { id: objPrev; icon: "icon/chevron-left" }
                Heading { id: selectedVipLevel; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.gold }
                IconButton { id: objNext; icon: "icon/chevron-right" }
            }
            ScrollColumn {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Paragraph { id: vipDescription; Layout.fillWidth: true }
            }
        }
        WellColumn {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredWidth: 2

            Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Daily reward") }
            Flow {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.smallGap

                Template { id: gifts; GiftItemCell { size: 96 } }
            }
            Button { id: objGetRewards; Layout.alignment: Qt.AlignHCenter; main: true; icon: "icon/gift"; text: qsTr("Claim") }
            RowLayout {
                id: objReceivedRewards
                Layout.alignment: Qt.AlignHCenter

                Picture { size: 28; sprite: "icon/check" }
                Value { color: Theme.good; text: qsTr("Claimed today") }
            }
            Caption {
                id: objDailyRewardText
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                color: Theme.muted
                text: qsTr("Claimed once a day at your own VIP level while VIP is active.")
            }
        }
    }
}
