/*
 * Plans a transfer of land between the waste and a building. Picking a leader sets how far the
 * change may go; the change then drives both totals and the cost in turns. Confirm checks the
 * turns before it reports anything.
 */
#include "features/home/buildings/dialogs/BuildingExploreLandUI.h"

#include "app/GameFlow.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "ui_common/dialogs/BalanceChecks.h"

namespace velmor {

using StringHelper::FormatNumber;

VELMOR_CONTROLLER(BuildingExploreLandUI);

void BuildingExploreLandUI::OnCreate()
{
    heroSelectList->OnSelect.Add(Owned(&BuildingExploreLandUI::ShowAssignHero));
    landChange->OnChanged.Add(Owned([this](std::int64_t) { Refresh(); }));
}

void BuildingExploreLandUI::Show(HeroSelectList::Heroes heroes, std::int64_t buildingHas, std::int64_t wasteHas,
                                 Callback<int, int> confirm)
{
    landBuilding = buildingHas;
    landWaste = wasteHas;
    onConfirm = std::move(confirm);
    heroSelectList->Show(std::move(heroes), FILTER_INT, /*showBusy=*/false, /*showRemove=*/false);
    ShowAssignHero(nullptr);
}

// Runs for each pick, and once from Show with null to start without a leader. The change returns
// to 0, since the last amount may lie outside the new leader's range.
void BuildingExploreLandUI::ShowAssignHero(const Ref<HeroModel>& hero)
{
    leader = hero;
    adjustRange = DataHelper::MaxExploreLandOfHero(leader, GameFlow::Instance().Client());
    heroExecute->ShowHero(leader);
    minLand.SetText(FormatNumber(-adjustRange));
    maxLand.SetText(FormatNumber(adjustRange));
    // The first range is what is allowed, the second what the slider spans. A leader of 50, with
    // 30 built and 200 waste, allows -30 to 50 on a slider from -50 to 50.
    landChange->SetRange({-std::min(adjustRange, landBuilding), std::min(adjustRange, landWaste)},
                         {-adjustRange, adjustRange});
    landChange->SetAmount(0);
    landChange->SetSliderInteractable(leader != nullptr);
    Refresh();
}

// A negative change gives land back: -10 turns 100 waste and 30 built into 110 and 20.
void BuildingExploreLandUI::Refresh() const
{
    emptyLand.SetText(FormatNumber(landWaste - landChange->Amount()));
    buildingLand.SetText(FormatNumber(landBuilding + landChange->Amount()));
    costTime->Show(ResourceType::Turn, Turns());
}

// Either direction costs the same, hence the absolute amount.
int BuildingExploreLandUI::Turns() const
{
    return DataHelper::TurnToExploreLand(std::abs(landChange->Amount()), adjustRange);
}

// When the check fails, the callback does not run.
void BuildingExploreLandUI::Confirm()
{
    if (UIHelper::CheckRequireTurn(Turns(), GameFlow::Instance().Client().RealTurns()))
        onConfirm(static_cast<int>(landBuilding + landChange->Amount()), leader ? leader->Id() : 0);
}

} // namespace velmor
