/*
 * Fills one cell of the castle list from the list entry, the castle's table row and the player's
 * own model of it; the last two may be absent. The same cell can be filled again for another
 * castle, so ShowCastle sets the parts anew instead of relying on what was there. The upgrade's
 * finish time is copied, and OnUpdate only counts down to it; a change in the model appears with
 * the next ShowCastle.
 */
#include "features/home/castles/CastleSelectCell.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/castles/UserCastles.h"
#include "ui_common/UIHelper.h"
#include "ui_common/text/CastleName.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(CastleSelectCell);

void CastleSelectCell::ShowCastle(const CastleUnit& unit, bool select, Callback<> onTap)
{
    const ClientModel& client = GameFlow::Instance().Client();
    const CastleInfo* info = CastleInfo::Find(unit.Id);
    const Ref<CastleModel> castle = client.GetCastle(unit.Id);
    onTapped = std::move(onTap);
    occupied = unit.Occupied;
    // Without a model the time is 0, long past, so no countdown starts.
    finishedUpgradeAt = castle ? castle->FinishedUpgradeAt() : 0;

    button.SetProperty("selected", select);
    button.SetProperty("occupied", occupied);
    // A castle that the tables lack has no picture of its own.
    // The mark first, so that no picture of manner 0 is ever asked for.
    button.SetProperty("unknownMark", std::string(info ? "" : UIHelper::UnknownMark));
    button.SetProperty("manner", info ? info->Background : 0);
    castleName.SetText(UIHelper::CastleName(unit.Id));
    objHome.SetActive(IsCapital(unit.Id, client));
    // The sign is for castles that are not occupied but have something in progress.
    groupFighting.SetActive(!occupied && client.UserCastles().InProgressCastles().Get(unit.Id) > 0);
    const Ref<BuildingModel> headquarters = castle ? castle->GetBuilding(BuildingType::Headquarters) : nullptr;
    // The mark appears if the headquarters has a level that is not known; a castle without a model
    // shows 0.
    castleLevel.SetText(headquarters && !headquarters->HasKnownLevel() ? std::string(UIHelper::UnknownMark)
                                                                       : ToString(castle ? castle->CastleLevel() : 0));
    const int bonus = info ? info->SpecialResource : 0;
    bonusResource.SetActive(bonus > 0);
    if (bonus > 0)
        bonusResource.SetSprite(VelmorAssets::GetCastleBonusIcon(bonus));
    // Comes after occupied and finishedUpgradeAt are set, since it reads both.
    RefreshTimer();
}

void CastleSelectCell::OnUpdate()
{
    // Once the countdown has ended, only another ShowCastle can start it again.
    if (isRunningTimer && second.Changed(GameFlow::Instance().Client().ServerNow()))
        RefreshTimer();
}

void CastleSelectCell::RefreshTimer()
{
    // With a finish at 1000, a clock of 940 shows 60 seconds and one of 1000 shows 0. At 1001 the
    // timer hides, and an occupied castle shows its info group in that place.
    const std::int64_t remaining = finishedUpgradeAt - GameFlow::Instance().Client().ServerNow();
    isRunningTimer = remaining >= 0;
    groupInfo.SetActive(occupied && !isRunningTimer);
    if (!isRunningTimer)
        return groupTimer.Hide();
    Label(groupTimer.Show().FindNode("label")).SetText(UIHelper::RunningTimerSkip(remaining));
}

// ShowCastle assigns onTapped, which would replace the callback while it is still running.
void CastleSelectCell::Tap()
{
    // A copy, because the list answers by filling this cell again.
    const Callback<> tapped = onTapped;
    tapped();
}

} // namespace velmor
