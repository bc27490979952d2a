#pragma once

#include "ui_common/dialogs/DialogController.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/heroes/HeroSelectList.h"
#include "ui_common/widgets/AmountPicker.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {

/// Moves land between the waste and a building. The hero who leads the work bounds the change, and it costs turns.
class BuildingExploreLandUI final : public DialogController {
public:
    /// `confirm` gets the building's new total of land, not the change, and the hero's id.
    void Show(HeroSelectList::Heroes heroes, std::int64_t buildingHas, std::int64_t wasteHas,
              Callback<int, int> confirm);

private:
    void OnCreate() override;
    void ShowAssignHero(const Ref<HeroModel>& hero);
    void Refresh() const;
    int Turns() const;
    void Confirm();

    Child<HeroSelectList> heroSelectList{this, "heroSelectList"};
    Child<HeroAssignDetail> heroExecute{this, "heroExecute"};
    Label emptyLand{this, "emptyLand"};
    Label buildingLand{this, "buildingLand"};
    Label minLand{this, "minLand"};
    Label maxLand{this, "maxLand"};
    Child<AmountPicker> landChange{this, "landChange"};
    Child<CostRow> costTime{this, "costTime"};
    Button buttonConfirm{this, "buttonConfirm", &BuildingExploreLandUI::Confirm};

    Callback<int, int> onConfirm;
    Ref<HeroModel> leader;
    std::int64_t landBuilding = 0;
    std::int64_t landWaste = 0;
    /// The most that the leader can move, either way.
    std::int64_t adjustRange = 0;
};

} // namespace velmor
