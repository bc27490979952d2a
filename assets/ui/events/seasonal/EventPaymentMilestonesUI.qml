import Velmor

// The diamonds bought since the event began, each milestone they reach, and the reward of the chosen one.
Dialog {
    Node.controller: "EventPaymentMilestonesUI"
    title: qsTr("Top-up Milestones")
    dialogWidth: 1120
    dialogHeight: 660
    padding: 14
    keepInstance: true

    WellRow {
        Layout.fillWidth: true
        spacing: Theme.padding

        Picture { size: 36; sprite: "icon/diamond" }
        Caption { text: qsTr("Bought since") }
        Value { id: startedAt; color: Theme.gold }
        Spacer {}
        Caption { text: qsTr("Diamonds bought") }
        Value { id: totalCash; color: Theme.goldLight; font.pixelSize: Theme.headingText }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Table {
            id: table
            Layout.fillWidth: false
            Layout.preferredWidth: 340
            Layout.fillHeight: true
            rowHeight: 84

            Template { EventRewardRow {} }
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            EmptyNote { id: emptyNote; text: qsTr("There are no milestones in this event."); visible: false }
            ColumnLayout {
                id: objMilestone
                anchors.fill: parent
                anchors.margins: Theme.padding
                spacing: Theme.padding

                Heading { id: milestoneName; Layout.fillWidth: true; elide: Text.ElideRight }
                Caption { text: qsTr("Reach this total of bought diamonds while the event lasts to claim:"); Layout.fillWidth: true; wrapMode: Text.WordWrap }
                Flow {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: Theme.gap

                    Template { id: giftCells; GiftItemCell { size: 112 } }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter

                    Button { id: buttonReward; main: true; text: qsTr("Claim"); Layout.minimumWidth: 220 }
                    RowLayout {
                        id: objStatusReceived
                        visible: false

                        Picture { size: 32; sprite: "icon/check" }
                        Value { text: qsTr("Claimed"); color: Theme.good }
                    }
                }
            }
        }
    }
}
