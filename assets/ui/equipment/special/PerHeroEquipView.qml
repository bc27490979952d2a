import Velmor

// A bound effect: its amount for any wearer, then the greater amount with its own hero.
ColumnLayout {
    Node.controller: "PerHeroEquipView"
    spacing: Theme.smallGap

    AttributeStat { id: statEquip }
    RowLayout {
        spacing: Theme.smallGap

        AttributeStat { id: statHero }
        Label { id: heroName; Layout.fillWidth: true; mayElide: true }
    }
}
