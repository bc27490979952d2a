import Velmor

// The bracket round by round, and the season's result once it is over.
RowLayout {
    property list<Item> toggles: [round1.toggle, round2.toggle, round3.toggle, round4.toggle, round5.toggle, round6.toggle, round7.toggle]
    property list<Item> timers: [round1.timer, round2.timer, round3.timer, round4.timer, round5.timer, round6.timer, round7.timer]
    property list<Item> bonusLabels: [round1.bonus, round2.bonus, round3.bonus, round4.bonus, round5.bonus, round6.bonus, round7.bonus]
    property list<Item> badges: [round1.badge, round2.badge, round3.badge, round4.badge, round5.badge, round6.badge, round7.badge]

    Node.controller: "ArenaTabBattle"
    anchors.fill: parent
    spacing: Theme.smallGap
    visible: false

    ColumnLayout {
        Node.toggleGroup: true
        Layout.fillWidth: false
        Layout.preferredWidth: 250
        Layout.maximumWidth: 250
        Layout.fillHeight: true
        spacing: 4

        RoundToggle { id: round1; text: qsTr("Result") }
        RoundToggle { id: round2; text: qsTr("Final") }
        RoundToggle { id: round3; text: qsTr("Semi-finals") }
        RoundToggle { id: round4; text: qsTr("Quarter-finals") }
        RoundToggle { id: round5; text: qsTr("Round of 16") }
        RoundToggle { id: round6; text: qsTr("Round of 32") }
        RoundToggle { id: round7; text: qsTr("Round of 64") }
        Spacer {}
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Item {
            id: tabRound
            anchors.fill: parent

            Table {
                id: table
                anchors.fill: parent
                rowHeight: 160
                emptyText: qsTr("The draw of this round has not been made yet.")

                Template { ArenaDuelRow {} }
            }
        }
        ArenaBattleResult { id: tabResult; anchors.fill: parent; visible: false }
    }

    // A round: its name, and while it runs its countdown under the morale bonus it gives.
    component RoundToggle: Item {
        property alias text: tab.text
        readonly property Item toggle: tab
        readonly property Item timer: countdown
        readonly property Item bonus: bonusText
        readonly property Item badge: badgeRow

        Layout.fillWidth: true
        implicitHeight: Theme.touch + 20

        Tab {
            id: tab

            // A round the bracket has not reached yet.
            property bool ahead: false

            anchors { left: parent.left; right: parent.right; top: parent.top }
            label.color: checked ? Theme.gold : ahead ? Theme.disabled : Theme.text
        }
        RowLayout {
            id: badgeRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; leftMargin: 8; rightMargin: 8 }
            spacing: 4
            visible: false

            Picture { sprite: "icon/morale"; size: 20 }
            Caption { id: bonusText; font.pixelSize: Theme.smallestText; color: Theme.good }
            Spacer {}
            Value { id: countdown; font.pixelSize: Theme.smallestText; color: Theme.gold; visible: false }
        }
    }
}
