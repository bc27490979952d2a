import Velmor

// The player's VIP level and points, and the time left.
WellRow {
    Node.controller: "VipHeader"
    padding: 10
    spacing: Theme.padding

    Picture { id: vipImage; size: 72; sprite: "home/vip" }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 6

        RowLayout {
            Heading { id: vipLevel; Layout.minimumWidth: 120 }
            ProgressBar {
                id: vipBar
                Layout.fillWidth: true
                implicitHeight: 30
                color: Theme.gold

                Value { id: vipExp; anchors.centerIn: parent; font.pixelSize: Theme.smallText; outlined: true }
            }
        }
        RowLayout {
            id: objGroupActive

            Picture { size: 28; sprite: "icon/clock" }
            Caption { text: qsTr("VIP time left") }
            Value { id: vipTimer; Layout.fillWidth: true; color: Theme.good }
        }
        RowLayout {
            id: objGroupDisable
            visible: false

            Picture { size: 28; sprite: "icon/warning" }
            Caption { Layout.fillWidth: true; color: Theme.muted; text: qsTr("VIP is not active: its benefits are paused.") }
        }
    }
}
