import Velmor

// The promotion's lucky wheel: twelve slots round its cash prize, spun with the tickets that purchases earn.
Dialog {
    Node.controller: "MiniJackpotUI"
    title: qsTr("Lucky spin")
    dialogWidth: 1080
    keepInstance: true

    // The spin's easing, a TweenType: Cubic_EaseInOut.
    property int tweenType: 9
    property list<Item> rewardGifts: [
        slot0.cell,
        slot1.cell,
        slot2.cell,
        slot3.cell,
        slot4.cell,
        slot5.cell,
        slot6.cell,
        slot7.cell,
        slot8.cell,
        slot9.cell,
        slot10.cell,
        objRewardBigCash.cell
    ]
    property list<Item> overlayBorders: [
        slot0.border,
        slot1.border,
        slot2.border,
        slot3.border,
        slot4.border,
        slot5.border,
        slot6.border,
        slot7.border,
        slot8.border,
        slot9.border,
        slot10.border,
        objRewardBigCash.border
    ]
    property list<Item> tickedRewards: [
        slot0.tick,
        slot1.tick,
        slot2.tick,
        slot3.tick,
        slot4.tick,
        slot5.tick,
        slot6.tick,
        slot7.tick,
        slot8.tick,
        slot9.tick,
        slot10.tick,
        objRewardBigCash.tick
    ]

    RowLayout {
        Layout.fillHeight: true
        spacing: Theme.gap

        Item {
            Layout.alignment: Qt.AlignTop
            implicitWidth: wheel.implicitWidth
            implicitHeight: wheel.implicitHeight

            GridLayout {
                id: wheel
                anchors.fill: parent
                columns: 4
                rowSpacing: Theme.smallGap
                columnSpacing: Theme.smallGap

                TickedWheelSlot { id: slot0; Layout.row: 0; Layout.column: 0 }
                TickedWheelSlot { id: slot1; Layout.row: 0; Layout.column: 1 }
                TickedWheelSlot { id: slot2; Layout.row: 0; Layout.column: 2 }
                TickedWheelSlot { id: slot3; Layout.row: 0; Layout.column: 3 }
                TickedWheelSlot { id: slot4; Layout.row: 1; Layout.column: 3 }
                TickedWheelSlot { id: slot5; Layout.row: 2; Layout.column: 3 }
                TickedWheelSlot { id: slot6; Layout.row: 3; Layout.column: 3 }
                TickedWheelSlot { id: slot7; Layout.row: 3; Layout.column: 2 }
                TickedWheelSlot { id: slot8; Layout.row: 3; Layout.column: 1 }
                TickedWheelSlot { id: slot9; Layout.row: 3; Layout.column: 0 }
                TickedWheelSlot { id: slot10; Layout.row: 2; Layout.column: 0 }
                TickedWheelPrizeSlot { id: objRewardBigCash; Layout.row: 1; Layout.column: 0 }

                ColumnLayout {
                    Layout.row: 1
                    Layout.column: 1
                    Layout.rowSpan: 2
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    // As tall as the two slots beside it, so that every row keeps the slots' height.
                    Layout.preferredHeight: 0
                    Layout.fillHeight: true
                    spacing: Theme.smallGap

                    Spacer { vertical: true }
                    Value { id: spinNumber; Layout.alignment: Qt.AlignHCenter; Layout.maximumWidth: 220; color: Theme.gold; font.pixelSize: Theme.headingText }
                    Caption { Layout.alignment: Qt.AlignHCenter; text: qsTr("Prize") }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.smallGap

                        Picture { size: 36; sprite: "icon/diamond" }
                        Value { id: jackpotCash; color: Theme.goldLight; font.pixelSize: Theme.titleText }
                    }
                    Spacer { vertical: true }
                }
            }
            Item {
                anchors.fill: parent

                Template { id: flyingReward; WheelSlot {} }
                Template { id: flyingPrize; WheelPrizeSlot {} }
            }
        }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitWidth: spins.implicitWidth
            implicitHeight: spins.implicitHeight

            WellColumn {
                id: spins
                anchors.fill: parent
                spacing: Theme.gap

                RowLayout {
                    Layout.fillWidth: true

                    Picture { size: 30; sprite: "icon/clock" }
                    Caption { Layout.fillWidth: true; text: qsTr("Ends in") }
                    Value { id: timer; color: Theme.goldLight }
                }
                RowLayout {
                    Layout.fillWidth: true

                    Picture { size: 30; sprite: "icon/diamond" }
                    Caption { Layout.fillWidth: true; text: qsTr("Bought during the event") }
                    Value { id: totalCash; color: Theme.gold }
                }
                Divider {}
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.smallGap

                    Picture { size: 36; sprite: "jackpot/ticket" }
                    Value { id: currentTickets }
                }
                Caption {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: qsTr("Each spin takes a ticket. Buying diamonds during the event earns more.")
                }
                Spacer { vertical: true }
                DialogButton { id: buttonSpinx1; Layout.fillWidth: true; main: true; text: qsTr("Spin") }
                DialogButton { id: buttonSpinx10; Layout.fillWidth: true; text: qsTr("Spin ×10"); label.font.family: Theme.textFont }
            }
            // Keeps the buttons still while a result plays.
            Rectangle {
                id: objLockOverlay
                anchors.fill: parent
                radius: Theme.radius
                color: Theme.scrim
                visible: false

                Blocker {}
            }
        }
    }
}
