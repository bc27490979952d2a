import Velmor

// A free boss cell: its strength, its return, and what beating it gives.
BattleTileDialog {
    Node.controller: "BattleTileBossUI"
    title: qsTr("Stronghold")

    Caption { id: objBig; text: qsTr("A great boss holds this fortress."); visible: false }
    Caption { id: objSmall; text: qsTr("A boss holds this outpost."); visible: false }
    Well {
        Layout.fillWidth: true
        implicitHeight: 26

        Rectangle { id: rectStrong; x: 2; y: 2; width: parent.width - 4; height: parent.height - 4; radius: 4; color: Theme.vermilion }
    }
    RowLayout {
        Well {
            id: timerGroup
            implicitWidth: timerRow.implicitWidth + 2 * Theme.gap
            implicitHeight: 40
            IconValue { id: timerRow; anchors.centerIn: parent; icon: "icon/hourglass"; iconSize: 24 }
        }
        Caption { id: objHasReturned; text: qsTr("The boss is back."); color: Theme.good; visible: false }
    }
    readonly property Item bossTimer: timerRow.label
    Caption { text: qsTr("For the victor") }
    RowLayout { Template { id: personalReward; InventoryItemCell { size: 64 } } }
    Caption { text: qsTr("For the victor's side") }
    RowLayout { Template { id: teamReward; InventoryItemCell { size: 64 } } }
}
