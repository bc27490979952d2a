import Velmor

// The big lucky wheel: fourteen slots round the shared cash prize, and the spins beside it.
Dialog {
    Node.controller: "JackpotUI"
    title: qsTr("Jackpot")
    dialogWidth: 1150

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
        slot11.cell,
        slot12.cell,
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
        slot11.border,
        slot12.border,
        objRewardBigCash.border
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
                columns: 5
                rowSpacing: Theme.smallGap
                columnSpacing: Theme.smallGap

                WheelSlot { id: slot0; Layout.row: 0; Layout.column: 0 }
                WheelSlot { id: slot1; Layout.row: 0; Layout.column: 1 }
                WheelSlot { id: slot2; Layout.row: 0; Layout.column: 2 }
                WheelSlot { id: slot3; Layout.row: 0; Layout.column: 3 }
                WheelSlot { id: slot4; Layout.row: 0; Layout.column: 4 }
                WheelSlot { id: slot5; Layout.row: 1; Layout.column: 4 }
                WheelSlot { id: slot6; Layout.row: 2; Layout.column: 4 }
                WheelSlot { id: slot7; Layout.row: 3; Layout.column: 4 }
                WheelSlot { id: slot8; Layout.row: 3; Layout.column: 3 }
                WheelSlot { id: slot9; Layout.row: 3; Layout.column: 2 }
                WheelSlot { id: slot10; Layout.row: 3; Layout.column: 1 }
                WheelSlot { id: slot11; Layout.row: 3; Layout.column: 0 }
                WheelSlot { id: slot12; Layout.row: 2; Layout.column: 0 }
                WheelPrizeSlot { id: objRewardBigCash; Layout.row: 1; Layout.column: 0 }

                ColumnLayout {
                    Layout.row: 1
                    Layout.column: 1
                    Layout.rowSpan: 2
                    Layout.columnSpan: 3
                    Layout.fillWidth: true
                    // As tall as the two slots beside it, so that every row keeps the slots' height.
                    Layout.preferredHeight: 0
                    Layout.fillHeight: true
                    spacing: Theme.smallGap

                    Spacer { vertical: true }
                    Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Big prize") }
                    RowLayout {
                        Layout.alignment: Qt.AlignHCenter
                        spacing: Theme.smallGap

                        Picture { size: 40; sprite: "icon/diamond" }
                        NumberRun { id: numberRun; digitSize: 44; color: Theme.goldLight }
                    }
                    Caption {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: qsTr("Shared by every player: the slot of the chest wins it all.")
                    }
                    Spacer { vertical: true }
                }
            }
            Item {
                anchors.fill: parent

                Template { id: flyingReward; WheelSlot {} }
                Template { id: flyingPrize; WheelPrizeSlot {} }
                Picture { id: tetflowerEffect; size: 120; sprite: "jackpot/flower"; visible: false }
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

                Heading { Layout.alignment: Qt.AlignHCenter; text: qsTr("Spin the wheel") }
                RowLayout {
                    id: objFreeTickets
                    Layout.alignment: Qt.AlignHCenter
                    spacing: Theme.smallGap

                    Picture { size: 36; sprite: "jackpot/ticket" }
                    Value { color: Theme.good; text: qsTr("Free spin ready") }
                }
                DialogButton {
                    id: buttonLuckyx1
                    Layout.fillWidth: true
                    main: true
                    text: qsTr("Spin")

                    Value {
                        id: luckyx1Price
                        leftPadding: 32

                        Picture { anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 30; sprite: "icon/diamond" }
                    }
                }
                DialogButton {
                    id: buttonLuckyx10
                    Layout.fillWidth: true
                    text: qsTr("Spin ×10")
                    label.font.family: Theme.textFont

                    Value {
                        id: luckyx10Price
                        leftPadding: 32

                        Picture { anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 30; sprite: "icon/diamond" }
                    }
                }
                Spacer { vertical: true }
                Divider {}
                RowLayout {
                    Layout.fillWidth: true

                    Picture { size: 30; sprite: "icon/clock" }
                    Caption { Layout.fillWidth: true; text: qsTr("New prizes in") }
                    Value { id: nextRefreshTimer; color: Theme.goldLight }
                }
                Button {
                    id: buttonRefresh
                    Layout.fillWidth: true
                    icon: "icon/refresh"
                    text: qsTr("New prizes")

                    Value {
                        id: refreshCash
                        leftPadding: 32

                        Picture { anchors { left: parent.left; verticalCenter: parent.verticalCenter } size: 30; sprite: "icon/diamond" }
                    }
                }
                Spacer { vertical: true }
                Button { id: buttonHeroReward; Layout.fillWidth: true; icon: "icon/hero"; text: qsTr("The hero prize") }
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
