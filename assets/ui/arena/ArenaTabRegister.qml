import Velmor

// The season's registration, how the arena is played, what it pays, and the two leaderboards.
ColumnLayout {
    Node.controller: "ArenaTabRegister"
    anchors.fill: parent
    spacing: Theme.smallGap
    visible: false

    RowLayout {
        Node.toggleGroup: true
        Layout.fillWidth: true
        spacing: Theme.smallGap

        Tab { id: toggleRegister; text: qsTr("Register") }
        Tab { id: toggleInstruction; text: qsTr("How to Play") }
        Tab { id: toggleReward; text: qsTr("Rewards") }
        Tab { id: toggleLeaderboard; text: qsTr("Leaderboards") }
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Well {
            id: tabRegister
            anchors.fill: parent
            visible: false

            ColumnLayout {
                anchors.centerIn: parent
                width: Math.min(parent.width - 2 * Theme.gap, 760)
                spacing: Theme.gap

                Picture { Layout.alignment: Qt.AlignHCenter; sprite: "icon/arena"; size: 120 }
                Value {
                    id: registerStatus
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font.pixelSize: Theme.headingText
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.smallGap

                    Picture { sprite: "icon/friends"; size: 28 }
                    Caption { text: qsTr("Registered") }
                    Value { id: numOfRegister; color: Theme.gold }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.gap

                    Item {
                        implicitWidth: btnForces.implicitWidth
                        implicitHeight: btnForces.implicitHeight

                        Button { id: btnForces; anchors.fill: parent; icon: "icon/army"; text: qsTr("Arena Force") }
                        Badge { id: objNotifyForce; visible: false }
                    }
                    Button { id: btnRegister; main: true; icon: "icon/check"; text: qsTr("Register") }
                }
            }
        }
        Well {
            id: tabInstruction
            anchors.fill: parent
            visible: false

            ScrollColumn {
                anchors.fill: parent
                anchors.margins: Theme.gap

                Paragraph { Layout.fillWidth: true; text: qsTr("Register during the registration days with your arena force. Rulers of levels 7 to 11 meet in the first season of each cycle, rulers of level 12 and above in the second.") }
                Paragraph { Layout.fillWidth: true; text: qsTr("The warriors are drawn into a bracket. Every duel is four fights, each side attacking twice; the server fights them at the round's start time.") }
                Paragraph { Layout.fillWidth: true; text: qsTr("Until a round's voting closes you may vote for a warrior of each duel: the first vote of the day is free, the second and third cost 25 arena coins.") }
                Paragraph { Layout.fillWidth: true; text: qsTr("A warrior may raise morale once a season. The later the round, the greater the bonus to damage and health.") }
            }
        }
        Well {
            id: tabReward
            anchors.fill: parent
            visible: false

            ScrollColumn {
                anchors.fill: parent
                anchors.margins: Theme.gap

                Paragraph { Layout.fillWidth: true; text: qsTr("The champion wins the season's great purse of arena coins and a place on the leaderboard.") }
                Paragraph { Layout.fillWidth: true; text: qsTr("A lucky warrior and a lucky voter are drawn at the end of the season, each with a purse of their own.") }
                Paragraph { Layout.fillWidth: true; text: qsTr("Every fight won and every vote for a winner earns arena coins, to spend in the arena shop.") }
            }
        }
        RowLayout {
            id: tabLeaderboard
            anchors.fill: parent
            spacing: Theme.smallGap
            visible: false

            ArenaBoard { id: boardLight; title: qsTr("Light Season") }
            ArenaBoard { id: boardMiddle; title: qsTr("Middle Season") }
        }
    }

    readonly property Item table1: boardLight.table
    readonly property Item table2: boardMiddle.table
    readonly property Item playerLightRank: boardLight.own
    readonly property Item playerMiddleRank: boardMiddle.own

    component ArenaBoard: WellColumn {
        property alias title: heading.text
        property alias table: list
        property alias own: ownCell

        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        padding: Theme.smallGap

        Heading { id: heading; Layout.alignment: Qt.AlignHCenter }
        Table {
            id: list
            Layout.fillWidth: true
            Layout.fillHeight: true
            rowHeight: 80
            emptyText: qsTr("Nobody has won a season yet.")

            Template { ArenaTopCell {} }
        }
        Divider { Layout.fillWidth: true }
        ArenaTopCell { id: ownCell; Layout.fillWidth: true }
    }
}
