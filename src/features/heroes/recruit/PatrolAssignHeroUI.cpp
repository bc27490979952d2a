/*
 * Lets the player pick a hero for a patrol and returns the hero's id through a callback. The list
 * reports a pick to ShowAssignHero, which stores it for Confirm, and asks IsHeroBusy through the
 * delegate. The request itself is the opener's to send.
 */
#include "features/heroes/recruit/PatrolAssignHeroUI.h"

#include "app/GameFlow.h"
#include "data/ids/ResourceType.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "framework/ui/StringHelper.h"
#include "state/models/ClientModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/player/GameModel.h"
#include "state/rules/castles/HeroJobs.h"
#include "ui_common/dialogs/BalanceChecks.h"
#include "ui_common/heroes/HeroAssignDetail.h"
#include "ui_common/text/TimeText.h"
#include "ui_common/widgets/CostRow.h"

namespace velmor {
namespace {

constexpr int PatrolTurns = 30;
// Half an hour, before HeroWorkingTime works out the time that is shown.
constexpr int PatrolSeconds = 1800;
constexpr int PatrolExp = 20000;

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

int GoldPrice()
{
    // The price follows the player's level. A level without a row costs 0.
    const WarlordTitleInfo* title = WarlordTitleInfo::Find(Client().GameModel().Level());
    return title ? title->NeedGoldWhenPatrol : 0;
}

} // namespace

VELMOR_CONTROLLER(PatrolAssignHeroUI);

// The children are constructed here because the header only forward-declares CostRow and
// HeroAssignDetail.
PatrolAssignHeroUI::PatrolAssignHeroUI()
    : heroSelectList(this, "heroSelectList"), heroExecute(this, "heroExecute"), costTurn(this, "costTurn"),
      costGold(this, "costGold")
{
}

void PatrolAssignHeroUI::OnCreate()
{
    // Subscribed here rather than in Show, so showing the dialog again adds no second handler.
    heroSelectList->OnSelect.Add(Owned(&PatrolAssignHeroUI::ShowAssignHero));
}

void PatrolAssignHeroUI::Show(HeroSelectList::Heroes heroes, Callback<int> confirm)
{
    onConfirm = std::move(confirm);
    const ClientModel& client = Client();
    costTurn->Show(ResourceType::Turn, PatrolTurns);
    costGold->Show(ResourceType::Gold, GoldPrice());
    questDelaySeconds.SetText(UIHelper::RunningTimer(DataHelper::HeroWorkingTime(PatrolSeconds, client)));
    questExpReward.SetText(StringHelper::FormatNumberDecimal(DataHelper::HeroJobExp(PatrolExp, client)));
    // Set before the list is filled, so that the list can already ask about busy heroes.
    heroSelectList->SetDelegate(*this);
    heroSelectList->Show(std::move(heroes), FILTER_LEVEL, false, false);
    // Clears the pick of an earlier Show; otherwise Confirm could send a hero nobody chose this
    // time.
    ShowAssignHero(nullptr);
}

void PatrolAssignHeroUI::ShowAssignHero(const Ref<HeroModel>& chosen)
{
    hero = chosen;
    heroExecute->ShowHero(hero);
}

void PatrolAssignHeroUI::Confirm()
{
    // Without a hero nothing is checked: the server answers for the empty seat.
    if (!hero)
        return onConfirm(0);
    const ClientModel& client = Client();
    // Turns are checked first, and if they fall short gold isn't checked at all.
    if (!UIHelper::CheckRequireTurn(PatrolTurns, client.RealTurns()) ||
        !UIHelper::CheckRequireGold(GoldPrice(), client.RealGold()))
        return;
    onConfirm(hero->Id());
}

bool PatrolAssignHeroUI::IsHeroBusy(const HeroModel& candidate)
{
    // Busy needs both a job and an end still ahead on the server's clock. A job that ends at 5000
    // frees its hero at 5000 exactly, even while the job is still in the model.
    return candidate.Job().Id() > 0 && candidate.Job().FinishedAt() > Client().ServerNow();
}

} // namespace velmor
