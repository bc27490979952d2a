import Velmor

// The dismantle tab: nine places for pieces, and what they give back together.
RowLayout {
    component Slot: HeroEquipmentSlot { size: 104 }
    component Gift: IconValue { iconSize: 34; visible: false }

    Node.controller: "EquipmentBreakUI"
    spacing: Theme.gap

    WellColumn {
        Layout.fillHeight: true
        Layout.fillWidth: false
        spacing: Theme.gap

        Caption { text: qsTr("Tap a piece to take it out."); color: Theme.muted }
        GridLayout {
            id: listSlots
            Layout.alignment: Qt.AlignHCenter
            columns: 3
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Slot {}
            Slot {}
            Slot {}
            Slot {}
            Slot {}
            Slot {}
            Slot {}
            Slot {}
            Slot {}
        }
        Spacer {}
        Button { id: buttonAdd; Layout.alignment: Qt.AlignHCenter; icon: "icon/plus"; text: qsTr("Add pieces") }
    }
    WellColumn {
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        Heading { text: qsTr("You get back"); color: Theme.gold }
        Paragraph { text: qsTr("What the server returns may differ a little from this forecast."); color: Theme.muted }
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.padding
            rowSpacing: Theme.gap

            Gift { id: giftGold; icon: "icon/gold" }
            Gift { id: giftHacThach }
            Gift { id: giftLucThiet }
            Gift { id: giftHoangThiet }
            Gift { id: giftXichThiet }
            Gift { id: giftTuThiet }
            Gift { id: giftTinhSa }
            Gift { id: giftDacCheNgan }
        }
        Spacer {}
        ButtonRow {
            DialogButton { id: buttonBreak; main: true; icon: "icon/refresh"; text: qsTr("Dismantle") }
        }
    }
}
