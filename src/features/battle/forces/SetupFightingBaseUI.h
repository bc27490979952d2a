/*
 * Declares the dialog that edits a whole force. It is also the hero list's delegate, so the list
 * can ask which heroes already lead a base.
 */
#pragma once

#include "base/Ref.h"
#include "engine/Widgets.h"
#include "features/battle/forces/SoldierPool.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {

class ArmyForceParams;
class FightingBasePageUI;
class HeroModel;

/// Sets up every base of a force, one tab a base, on a copy that only confirming hands back.
class SetupFightingBaseUI final : public DialogController, public HeroSelectListDelegate {
public:
    SetupFightingBaseUI();

    void ShowSetup(int mapId, int baseId, const SoldierPool& totalSoldiers, int numBases, const ArmyForceParams& forces,
                   std::vector<Ref<HeroModel>> heroes, Callback<const ArmyForceParams&> onConfirm);
    void Confirm() { onConfirm(*working); }

    bool IsHeroBusy(const HeroModel& hero) override;

private:
    void OnCreate() override;
    void SwitchTo(int baseId);
    void AssignHero(const Ref<HeroModel>& hero);
    void RefreshTabIcons() const;

    Child<FightingBasePageUI> fightingPage;
    Child<HeroSelectList> heroSelectList;
    List<Toggle> toggles{this, "toggles"};
    Button buttonConfirm{this, "buttonConfirm", &SetupFightingBaseUI::Confirm};

    // Null until ShowSetup makes the copy; Confirm and IsHeroBusy dereference it, so they need
    // that call first.
    Ref<ArmyForceParams> working;
    Callback<const ArmyForceParams&> onConfirm;
    // The full pool as it was given, never reduced here by what the bases take; SwitchTo passes it
    // to the page with the working force.
    SoldierPool pool;
    std::vector<Ref<HeroModel>> heroList;
    int mapId = 0;
    // Tabs from this index on stay locked.
    int numBases = 0;
    int currentBaseId = 0;
};

} // namespace velmor
