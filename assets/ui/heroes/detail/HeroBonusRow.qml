import Velmor

WellRow {
    Node.controller: "HeroBonusRow"
    Layout.fillWidth: true

    property alias ordinal: rebirthNumber.text

    Caption { id: rebirthNumber; Layout.preferredWidth: 40; color: Theme.gold }
    Picture { id: attIcon; size: 32 }
    Label { id: attBonus; Layout.fillWidth: true }
}
