import Velmor

// The players waiting at a ready cell, and the way onto the field: Go, or a rebirth bought while the player waits.
Dialog {
    Node.controller: "CoLoaWarPlayerReadyUI"
    title: qsTr("Sortie")
    dialogWidth: 980
    dialogHeight: 640

    RowLayout {
        Layout.fillWidth: true
        Picture { sprite: "icon/friends"; size: 30 }
        Value { id: numOfPlayers; Layout.fillWidth: true }
        Value { id: timerReborn; color: Theme.bad; visible: false }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Table {
            id: m_tableView
            anchors { fill: parent; margins: Theme.smallGap }
            rowHeight: 96
            spacing: Theme.smallGap

            Template { CoLoaWarPlayerReadyRow {} }
        }
        EmptyNote { id: objEmpty; visible: false; text: qsTr("Nobody waits at this cell yet. Be the first to take the field.") }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: Theme.gap

        RowLayout {
            id: objReborn
            spacing: Theme.gap
            visible: false

            Button {
                id: btnRebornGold
                text: qsTr("Reborn")
                CostRow { id: costResource; compact: true }
            }
            Button {
                id: btnRebornCash
                text: qsTr("Reborn")
                IconValue { id: cashPrice; icon: "icon/diamond"; iconSize: 26 }
            }
        }
        Spacer {}
        Button { id: objBtnGo; text: qsTr("Go"); icon: "icon/attack"; main: true; visible: false }
    }

    readonly property Item timerRebornCost: cashPrice.label
}
