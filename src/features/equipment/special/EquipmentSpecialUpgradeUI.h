/*
 * Declares the dialog that rolls a piece's hero-bound effect. Show takes the record and three
 * callbacks, the option widgets feed RefreshOptions, and the buttons lead to the callbacks. After
 * a sync, SetRecord has to come before either redraw, since both read the stored record.
 */
#pragma once

#include "base/Ref.h"
#include "features/equipment/special/PerHeroEquipView.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/GrayscaleButton.h"

#include <array>

namespace velmor {

/// Rolls a piece's hero-bound effect with the chosen options, then keeps or reverts the roll. It hands every choice
/// back; its opener sends, and runs `RefreshDefault` after each accepted reply.
class EquipmentSpecialUpgradeUI final : public DialogController {
public:
    /// Keep the hero, keep the type, keep the value too, pay cash for a sure success.
    using Options = std::array<bool, 4>;
    using UpgradeCallback = Callback<int, int, int, Options>;

    void Show(Ref<Equipment> equipment, Ref<HeroAttributes> attributes, int ownerId, UpgradeCallback onUpgrade,
              Callback<bool> onConfirmResult, Callback<> onLevelUp);
    /// The opener's record after a sync, which may have replaced it.
    void SetRecord(Ref<Equipment> equipment, Ref<HeroAttributes> attributes);
    // Redraws options and record; the options are skipped while a roll is pending.
    void RefreshDefault();
    // Also recomputes the material count and cash that the next roll will send.
    void RefreshOptions();
    // Redraws the record's side and the state of the controls, without touching the price.
    void Refresh();

    void Upgrade();
    // The flag means revert, so false keeps the new roll.
    void ConfirmResult() { onConfirmResult(false); }
    void ConfirmRevert() { onConfirmResult(true); }
    // Sends its own requests, unlike the roll; onLevelUp only reports the success.
    void LevelUp();
    void ShowSelectHero();
    void ShowHelp();

private:
    void OnCreate() override;
    void SendUpgrade();
    void RefreshLevelUp(int withHero, int withoutHero);

    Node beforeNone{this, "beforeNone"};
    Child<PerHeroEquipView> beforeStat{this, "beforeStat"};
    Child<PerHeroEquipView> afterStat{this, "afterStat"};
    Label equipPerLevel{this, "equipPerLevel"};
    Toggle toggleNewHero{this, "toggleNewHero"};
    Label textNewHero{this, "textNewHero"};
    Label selectedHeroName{this, "selectedHeroName"};
    GrayscaleButton buttonSelectHero{this, "buttonSelectHero", &EquipmentSpecialUpgradeUI::ShowSelectHero};
    Toggle toggleKeepHero{this, "toggleKeepHero"};
    Label textKeepHero{this, "textKeepHero"};
    Toggle toggleKeepAttrType{this, "toggleKeepAttrType"};
    Label textKeepAttrType{this, "textKeepAttrType"};
    // Index 0 means no filter; any other index asks to keep the value too.
    Dropdown filterAttrValue{this, "filterAttrValue"};
    Toggle toogleUseCash{this, "toogleUseCash"};
    Label textUseCash{this, "textUseCash"};
    Image imageMaterialUpgrade{this, "imageMaterialUpgrade"};
    Label materialCost{this, "materialCost"};
    Node costCashLine{this, "costCashLine"};
    Label costCash{this, "costCash"};
    Label successPercent{this, "successPercent"};
    Node objBtnUpgrade{this, "objBtnUpgrade"};
    Node objConfirmResult{this, "objConfirmResult"};
    Node objGroupButtons{this, "objGroupButtons"};
    Button buttonUpgrade{this, "buttonUpgrade", &EquipmentSpecialUpgradeUI::Upgrade};
    Button buttonKeep{this, "buttonKeep", &EquipmentSpecialUpgradeUI::ConfirmResult};
    Button buttonKeepOnly{this, "buttonKeepOnly", &EquipmentSpecialUpgradeUI::ConfirmResult};
    Button buttonRevert{this, "buttonRevert", &EquipmentSpecialUpgradeUI::ConfirmRevert};
    GrayscaleButton btnLevelUp{this, "btnLevelUp", &EquipmentSpecialUpgradeUI::LevelUp};
    Button buttonHelp{this, "buttonHelp", &EquipmentSpecialUpgradeUI::ShowHelp};

    // Receives the material count, the picked hero's id, the cash total and the options, in that
    // order. The first three are plain ints, so the compiler cannot catch a mix-up.
    UpgradeCallback onUpgrade;
    Callback<bool> onConfirmResult;
    Callback<> onLevelUp;
    Ref<Equipment> equip;
    Ref<HeroAttributes> attr;
    // The wearer of the piece, or 0 when it lies in the bag.
    int heroId = 0;
    // The hero picked for the next roll, or 0 for any; not the hero the piece is bound to now.
    int perHeroId = 0;
    // This and totalCash are the price last drawn by RefreshOptions, stored so that the roll sends
    // what the player saw.
    int materialCount = 0;
    int totalCash = 0;
};

} // namespace velmor
