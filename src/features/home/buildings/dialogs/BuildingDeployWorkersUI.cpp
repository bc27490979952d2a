/*
 * Lets the player choose how many people work in a building. Show fixes two limits, what the land
 * employs and what the castle can supply, and every change of the amount runs Refresh, which
 * derives the other figures from it.
 */
#include "features/home/buildings/dialogs/BuildingDeployWorkersUI.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "framework/ui/StringHelper.h"
#include "state/models/castles/BuildingModel.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using StringHelper::FormatNumber;

constexpr int FullEffect = 100;

} // namespace

VELMOR_CONTROLLER(BuildingDeployWorkersUI);

void BuildingDeployWorkersUI::OnCreate()
{
    workers->OnChanged.Add(Owned([this](std::int64_t) { Refresh(); }));
}

// Only a pointer to the source is kept, and Refresh uses it on each change, so the source must
// outlive the dialog.
void BuildingDeployWorkersUI::Show(Ref<CastleModel> castle, const BuildingModel& building, std::int64_t freePopulation,
                                   const IBuildingDeployWorkersUIDelegate& source, Callback<int> confirm)
{
    castleData = std::move(castle);
    type = building.Type();
    dataSource = &source;
    onConfirm = std::move(confirm);
    maxWorkers = source.MaxDeployWorkers(*castleData, type);
    // With 300 at work, 200 free and land for 400, up to 500 can be typed while the slider stops
    // at 400.
    maxUsableWorkers = building.RealWorkers() + freePopulation;

    // The slider ends where the land is fully worked; more can only be typed.
    workers->SetRange({0, maxUsableWorkers}, {0, maxWorkers});
    workers->SetAmount(building.RealWorkers());
    workers->SetSuffix(Format("/{0}", FormatNumber(maxWorkers)));
    Refresh();
}

void BuildingDeployWorkersUI::Refresh() const
{
    const std::int64_t chosen = workers->Amount();
    // 300 of 400 gives 30000 / 400 = 75 percent; 500 of 400 gives 125, cut to 100.
    const int percent =
        std::min(FullEffect, ToInt(Ratio(static_cast<double>(chosen * FullEffect), static_cast<double>(maxWorkers))));
    // Taken from the whole percent, so the bar and the output move in step with the label.
    const float share = Ratio(percent, FullEffect);

    workers->SetWarning(chosen < maxWorkers);
    freePop.SetText(FormatNumber(maxUsableWorkers - chosen));
    workerEffect.SetText(
        UIHelper::Colored(Format("{0}%", percent), percent < FullEffect ? TextColor::ShortRgb : TextColor::GainCaps));
    workerEffectBar.SetValue(share);
    effectIncVal.SetText(Format("+{0}/h", FormatNumber(dataSource->EffectIncVal(*castleData, type, share))));
}

void BuildingDeployWorkersUI::Confirm()
{
    onConfirm(static_cast<int>(workers->Amount()));
}

} // namespace velmor
