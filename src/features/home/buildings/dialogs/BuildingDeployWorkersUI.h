#pragma once

#include "features/home/buildings/IBuildingUIDelegate.h"
#include "ui_common/dialogs/DialogController.h"
#include "ui_common/widgets/AmountPicker.h"

namespace velmor {

class BuildingModel;

/// Moves people between a castle's free population and a building's work, and previews the output.
class BuildingDeployWorkersUI final : public DialogController {
public:
    /// `confirm` gets the building's new number of workers, not the change.
    void Show(Ref<CastleModel> castle, const BuildingModel& building, std::int64_t freePopulation,
              const IBuildingDeployWorkersUIDelegate& source, Callback<int> confirm);

private:
    void OnCreate() override;
    void Refresh() const;
    void Confirm();

    Label freePop{this, "freePop"};
    Label workerEffect{this, "workerEffect"};
    Slider workerEffectBar{this, "workerEffectBar"};
    Label effectIncVal{this, "effectIncVal"};
    Child<AmountPicker> workers{this, "workers"};
    Button buttonConfirm{this, "buttonConfirm", &BuildingDeployWorkersUI::Confirm};

    Ref<CastleModel> castleData;
    BuildingType type{};
    const IBuildingDeployWorkersUIDelegate* dataSource = nullptr;
    Callback<int> onConfirm;
    /// As many as the land employs.
    std::int64_t maxWorkers = 0;
    /// Those at work and the free population together.
    std::int64_t maxUsableWorkers = 0;
};

} // namespace velmor
