import Velmor

// The sale-offs: equipment sets and two kinds of bundle on sub-tabs, and the free chest beside them.
RowLayout {
    Node.controller: "RewardTabSaleOff"
    spacing: Theme.gap

    ColumnLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.smallGap

        TabBar {
            Tab { id: toggleEquipments; icon: "icon/equipment"; text: qsTr("Gear sets") }
            Tab { id: toggleResources; icon: "icon/production"; text: qsTr("Resources") }
            Tab { id: toggleUpgrades; icon: "icon/upgrade"; text: qsTr("Upgrades") }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            // Each sub-tab is made when it is first chosen.
            Template { id: equipmentsPart; SaleOffTabEquipmentSet { id: tabEquipments; anchors.fill: parent } }
            Template { id: resourcesPart; SaleOffTabBundle { id: tabResources; anchors.fill: parent } }
            Template { id: upgradesPart; SaleOffTabBundle { id: tabUpgrades; anchors.fill: parent } }
        }
    }
    WellColumn {
        Layout.fillWidth: false
        Layout.preferredWidth: 236
        Layout.fillHeight: true
        spacing: Theme.gap

        Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Free chest") }
        Picture { Layout.alignment: Qt.AlignHCenter; size: 132; sprite: "home/chest" }
        Paragraph {
            horizontalAlignment: Text.AlignHCenter
            color: Theme.muted
            font.pixelSize: Theme.smallText
            text: qsTr("Open it for free, then again each time it refills.")
        }
        Spacer { vertical: true }
        Button { id: btnReceive; Layout.fillWidth: true; main: true; icon: "icon/gift"; text: qsTr("Open") }
        Item {
            id: groupChestTimer
            Layout.fillWidth: true
            implicitHeight: chestTimer.implicitHeight

            Column {
                id: chestTimer
                anchors.horizontalCenter: parent.horizontalCenter

                Caption { anchors.horizontalCenter: parent.horizontalCenter; text: qsTr("Refills in") }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.smallGap

                    Picture { id: clock; anchors.verticalCenter: parent.verticalCenter; size: 28; sprite: "icon/clock" }
                    Value {
                        id: timerText
                        width: Math.min(implicitWidth, groupChestTimer.width - clock.width - Theme.smallGap)
                        mayElide: true
                        color: Theme.gold
                        font.pixelSize: Theme.headingText
                    }
                }
            }
        }
        Button { id: buttonChestInfo; Layout.fillWidth: true; icon: "icon/info"; text: qsTr("Details") }
    }
}
