import Velmor

Dialog {
    Node.controller: "HeroRebornBonusUI"
    title: qsTr("What each rebirth adds")
    dialogWidth: 560
    instant: true

    ColumnLayout {
        id: bonusRows
        spacing: Theme.smallGap

        HeroBonusRow { ordinal: "1" }
        HeroBonusRow { ordinal: "2" }
        HeroBonusRow { ordinal: "3" }
        HeroBonusRow { ordinal: "4" }
        HeroBonusRow { ordinal: "5" }
    }
}
