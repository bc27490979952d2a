import Velmor

Dialog {
    Node.controller: "HeroTitleDetailUI"
    title: qsTr("General's title")
    dialogWidth: 560
    instant: true

    component Bonus: WellRow {
        property alias icon: bonusIcon.sprite
        property alias caption: bonusCaption.text
        property alias value: bonusValue

        Layout.fillWidth: true
        Picture { id: bonusIcon; size: 32 }
        Label { id: bonusCaption; Layout.fillWidth: true; color: Theme.muted }
        Value { id: bonusValue; color: Theme.good }
    }

    readonly property Item bonusStr: strRow.value
    readonly property Item bonusInt: intRow.value
    readonly property Item bonusSoldiers: soldiersRow.value
    readonly property Item rowStr: strRow
    readonly property Item rowInt: intRow
    readonly property Item rowSoldiers: soldiersRow

    Heading { id: titleName; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.headingText }
    Bonus { id: strRow; icon: "attribute/1"; caption: qsTr("Strength") }
    Bonus { id: intRow; icon: "attribute/3"; caption: qsTr("Intelligence") }
    Bonus { id: soldiersRow; icon: "attribute/4"; caption: qsTr("Command") }
}
