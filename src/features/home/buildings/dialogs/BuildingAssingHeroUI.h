#pragma once

#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/heroes/HeroSelectList.h"

namespace velmor {

class BuildingModel;

/// Picks the hero in charge of a building, and previews the bonus now and at full proficiency.
class BuildingAssingHeroUI final : public DialogController, private HeroSelectListDelegate {
public:
    /// `confirm` gets the hero's id, 0 to leave the post vacant, and the post's id.
    void ShowHero(HeroSelectList::Heroes heroes, Ref<BuildingModel> building, Callback<int, int> confirm);

private:
    void OnCreate() override;
    bool IsHeroBusy(const HeroModel& hero) override;
    void ShowMaterial() const;
    void ShowAssignHero(const Ref<HeroModel>& hero);
    void RefreshHeroAssigned(int proficiency) const;
    void Confirm();

    const std::string effectFormat = Property<std::string>("effectFormat");
    Label funcName{this, "funcName"};
    Child<HeroSelectList> heroSelectList{this, "heroSelectList"};
    Child<HeroAssignDetail> heroExecute{this, "heroExecute"};
    Image imageMaterial{this, "effect.picture"};
    Label nameMaterial{this, "effect.label"};
    Label effectBefore{this, "effect.from"};
    Label effectAfter{this, "effect.to"};
    Label effectBefore2{this, "secondEffect.from"};
    Label effectAfter2{this, "secondEffect.to"};
    Button buttonConfirm{this, "buttonConfirm", &BuildingAssingHeroUI::Confirm};

    Ref<BuildingModel> buildingData;
    Callback<int, int> onConfirm;
    int buildingFuncId = 0;
    // Who holds the post, and who is picked for it. Null is nobody.
    Ref<HeroModel> beforeHero;
    Ref<HeroModel> afterHero;
};

} // namespace velmor
