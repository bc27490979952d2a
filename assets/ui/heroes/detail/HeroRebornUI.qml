import Velmor

Dialog {
    Node.controller: "HeroRebornUI"
    title: qsTr("Rebirth")
    dialogWidth: 820

    component Bonus: WellRow {
        property alias icon: bonusIcon.sprite
        property alias value: bonusValue
        property alias caption: bonusCaption.text

        Layout.fillWidth: true
        // The controller shows the one row of this rebirth's bonus.
        visible: false
        Picture { id: bonusIcon; size: 32 }
        Label { id: bonusCaption; Layout.fillWidth: true; color: Theme.muted }
        Value { id: bonusValue; color: Theme.good }
    }

    readonly property Item bonusStr: strRow.value
    readonly property Item bonusInt: intRow.value
    readonly property Item bonusAgi: agiRow.value
    readonly property Item bonusSoldier: soldierRow.value
    readonly property Item bonusSkill: skillRow.value
    readonly property Item rowStr: strRow
    readonly property Item rowInt: intRow
    readonly property Item rowAgi: agiRow
    readonly property Item rowSoldier: soldierRow
    readonly property Item rowSkill: skillRow

    RowLayout {
        spacing: Theme.gap

        HeroRebornReview { id: leftReborn; caption: qsTr("Now") }
        Picture { size: 40; sprite: "icon/arrow-right" }
        HeroRebornReview { id: rightReborn; caption: qsTr("After the rebirth") }
    }
    RowLayout {
        spacing: Theme.gap

        Caption { text: qsTr("This rebirth adds"); color: Theme.muted }
        Spacer {}
        Button { id: buttonBonus; icon: "icon/info"; text: qsTr("Every rebirth") }
    }
    Bonus { id: strRow; icon: "attribute/1"; caption: qsTr("Strength") }
    Bonus { id: intRow; icon: "attribute/3"; caption: qsTr("Intelligence") }
    Bonus { id: agiRow; icon: "attribute/2"; caption: qsTr("Agility") }
    Bonus { id: soldierRow; icon: "attribute/4"; caption: qsTr("Command") }
    Bonus { id: skillRow; icon: "icon/skill"; caption: qsTr("Skill level") }
    ButtonRow {
        DialogButton {
            id: buttonConfirm
            main: true
            text: qsTr("Reborn")
            IconValue { icon: "icon/gold"; iconSize: 26; Value { id: costGold } }
        }
    }
}
