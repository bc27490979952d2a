/*
 * Declares the dialog that shows a piece's bound effect before and after one more level, with its
 * material cost. It sends nothing itself: the opener supplies the amounts, receives the press
 * through a callback, and passes the new record and amounts back in.
 */
#pragma once

#include "base/Ref.h"
#include "features/equipment/special/PerHeroEquipView.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// One more level of a bound effect, paid in Binding Sand; the server gives the next level's amounts.
class EquipmentSpecialLevelUpUI final : public DialogController {
public:
    void Show(Ref<Equipment> equip, Ref<HeroAttributes> attributes, int ownerId, int nextWithHero, int nextWithoutHero,
              Callback<> onLevelUp);
    void SetRecord(Ref<Equipment> equip, Ref<HeroAttributes> attributes);
    // Both amounts are for the level after the record's present one, so a new record must be set
    // first.
    void Refresh(int nextWithHero, int nextWithoutHero);
    void LevelUp();

private:
    Node materialLine{this, "materialLine"};
    Label materialsCost{this, "materialsCost"};
    Image materialImage{this, "materialImage"};
    Label prevLevel{this, "prevLevel"};
    Label nextLevel{this, "nextLevel"};
    Child<PerHeroEquipView> beforeStat{this, "beforeStat"};
    Child<PerHeroEquipView> afterStat{this, "afterStat"};
    Node objGroupBefore{this, "objGroupBefore"};
    Node objGroupAfter{this, "objGroupAfter"};
    Node objNextMax{this, "objNextMax"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentSpecialLevelUpUI::LevelUp};

    Callback<> onLevelUp;
    Ref<Equipment> equipment;
    Ref<HeroAttributes> attributes;
    // The wearer, whom the stat views compare with the hero of the effect.
    int heroId = 0;
};

} // namespace velmor
