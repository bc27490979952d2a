#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {

class CostRow;
class HeroAssignDetail;

/// Picks the hero of a patrol, and shows what the patrol costs, how long it takes and what it brings.
class PatrolAssignHeroUI final : public DialogController, public HeroSelectListDelegate {
public:
    PatrolAssignHeroUI();

    /// `onConfirm` gets the hero's id, or 0 when none was chosen.
    void Show(HeroSelectList::Heroes heroes, Callback<int> onConfirm);

    bool IsHeroBusy(const HeroModel& hero) override;

private:
    void OnCreate() override;
    void ShowAssignHero(const Ref<HeroModel>& chosen);
    void Confirm();

    Child<HeroSelectList> heroSelectList;
    Child<HeroAssignDetail> heroExecute;
    Child<CostRow> costTurn;
    Child<CostRow> costGold;
    Label questDelaySeconds{this, "questDelaySeconds"};
    Label questExpReward{this, "questExpReward"};
    Button buttonConfirm{this, "buttonConfirm", &PatrolAssignHeroUI::Confirm};

    Callback<int> onConfirm;
    Ref<HeroModel> hero;
};

} // namespace velmor
