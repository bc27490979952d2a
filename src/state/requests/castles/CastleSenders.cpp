/*
 * Turns castle, soldier and research operations into requests: a method packs its arguments with
 * Fields, wraps them in the request type of one command and hands that to the dispatcher. The
 * order inside Fields is the order on the wire, and it does not always follow the signature. Plain
 * operations go straight out, two check the cash balance first, and those with a needCheck flag
 * pass their price and a title to SendCashRequest. Skipping a research stands apart, because it
 * works out its own price and asks for approval itself.
 */
#include "state/requests/castles/CastleSenders.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/player/GameModel.h"
#include "state/requests/Fields.h"
#include "state/requests/RequestDispatcher.h"
#include "state/rules/castles/Construction.h"

namespace velmor {

namespace {

using UpgradeBuildingRequest = RequestOf<Command::UpgradeBuilding>;
using SkipUpgradeDelayRequest = RequestOf<Command::SkipUpgradeBuilding>;
using BuyReduceCooldownRequest = RequestOf<Command::BuyReduceCooldown>;
using SetBuildingStaffRequest = RequestOf<Command::SetBuildingStaff>;
using ManagingLandRequest = RequestOf<Command::ManageLand>;
using FillPopToBuildingRequest = RequestOf<Command::FillWorkers>;
using PhatChuanRequest = RequestOf<Command::PhatChan>;
using TakePopSupportRequest = RequestOf<Command::TakePopSupport>;
using MobinhRequest = RequestOf<Command::MoBinh>;
using SkipMobinhRequest = RequestOf<Command::SkipMoBinh>;
using LuyenBinhRequest = RequestOf<Command::LuyenBinh>;
using ResearchRequest = RequestOf<Command::Research>;
using ResearchSkipDelayRequest = RequestOf<Command::SkipResearch>;

// FreeSkipDuration is counted in minutes and the remaining time in seconds, so the two can only be
// compared after this conversion.
constexpr int64_t SecondsPerMinute = 60;

// The entry in Reseaching is an end time on the server's clock, so the difference is what is left
// to wait. The free window includes its edge: with a FreeSkipDuration of 5, 300 seconds left cost
// nothing, while 301 go to the price formula. A research whose end has passed gives a negative
// rest and is free as well.
int ResearchSkipCash(const ClientModel& client, int researchId)
{
    const GameModel& game = client.GameModel();
    const int64_t remaining = game.Reseaching().Get(researchId) - client.ServerNow();
    if (remaining <= game.FreeSkipDuration() * SecondsPerMinute)
        return 0;
    // With the first three arguments at zero, only the remaining seconds decide the price.
    return DataHelper::CashToUpgradeBuilding(0, 0, 0, static_cast<int>(remaining));
}

} // namespace

void CastleSenders::NET_UpgradeBuilding(int castleId, int buildingId, int level, int cash, Callback<bool> onResponse,
                                        bool needCheck)
{
    // The price is given twice, once as a field of the request and once for the payment step, and
    // both must be the same amount.
    Requests().SendCashRequest(UpgradeBuildingRequest(Fields(castleId, buildingId, level, cash)),
                               {cash, Text::ConfirmPayment, needCheck}, onResponse);
}

void CastleSenders::NET_SkipUpgradeBuilding(int castleId, int buildingId, int costCash, Callback<bool> onResponse)
{
    // When the check fails nothing is sent and onResponse is not called from here, so a caller
    // must not count on an answer.
    if (!Cash().CheckBalance(costCash))
        return;
    Requests().SendRequestWithLoading(SkipUpgradeDelayRequest(Fields(castleId, buildingId, costCash)), onResponse);
}

void CastleSenders::NET_BuyReduceCooldown(int shopId, int costCash, int researchId, int castleId, int buildingId,
                                          int itemId, int itemCount, Callback<bool> onResponse)
{
    // The same rule as in NET_SkipUpgradeBuilding: the check comes before the request is built,
    // and a failed one ends the operation silently for the caller.
    if (!Cash().CheckBalance(costCash))
        return;
    Requests().SendRequestWithLoading(
        BuyReduceCooldownRequest(Fields(shopId, costCash, researchId, castleId, buildingId, itemId, itemCount)),
        onResponse);
}

void CastleSenders::NET_AssignHeroFunc(int castleId, int funcId, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(SetBuildingStaffRequest(Fields(castleId, funcId, heroId)), onResponse);
}

void CastleSenders::NET_ManageLand(int castleId, int buildingId, int land, int heroId, Callback<bool> onResponse)
{
    // The land goes first on the wire, ahead of the castle, unlike in the signature.
    Requests().SendRequestWithLoading(ManagingLandRequest(Fields(land, castleId, buildingId, heroId)), onResponse);
}

void CastleSenders::NET_FillWorkers(int castleId, int buildingId, int workers, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(FillPopToBuildingRequest(Fields(castleId, buildingId, workers)), onResponse);
}

void CastleSenders::NET_PhatChan(int castleId, int popularity, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(PhatChuanRequest(Fields(castleId, popularity, heroId)), onResponse);
}

void CastleSenders::NET_TakePopSupport(int castleId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(TakePopSupportRequest(Fields(castleId)), onResponse);
}

void CastleSenders::NET_MoBinh(int soldierType, int count, int heroId, Callback<bool> onResponse)
{
    // The count precedes the soldier type here. Both are plain integers, so swapping them would
    // still compile and send a wrong order.
    Requests().SendRequestWithLoading(MobinhRequest(Fields(count, soldierType, heroId)), onResponse);
}

void CastleSenders::NET_SkipMobinhTime(int soldierType, int cash, Callback<bool> onResponse, bool needCheck)
{
    // The cash is the first field and the soldier type the second, the reverse of the parameters.
    Requests().SendCashRequest(SkipMobinhRequest(Fields(cash, soldierType)), {cash, Text::Recruit, needCheck},
                               onResponse);
}

void CastleSenders::NET_LuyenBinh(int nhiethuyet, int heroId, Callback<bool> onResponse)
{
    Requests().SendRequestWithLoading(LuyenBinhRequest(Fields(nhiethuyet, heroId)), onResponse);
}

void CastleSenders::NET_Research(int type, int pos, int id, int cash, Callback<bool> onResponse, bool needCheck)
{
    Requests().SendCashRequest(ResearchRequest(Fields(type, pos, id, cash)), {cash, Text::ResearchTitle, needCheck},
                               onResponse);
}

void CastleSenders::NET_SkipResearchDelay(int id, Callback<bool> onResponse, bool needCheck)
{
    // This is tested on both runs, since the research may end while the player is still deciding.
    // In that case nothing is sent and onResponse is not called.
    if (!Player().Client().IsResearching(id))
        return;
    // If 301 seconds were left when the question appeared and 290 when it was approved, a free
    // window of 5 minutes makes the second run send a price of 0.
    const int cash = ResearchSkipCash(Player().Client(), id);
    // A free skip needs no approval. The run that follows an approval arrives with needCheck false
    // and takes this branch too, which keeps the question from being asked again.
    if (!needCheck || cash <= 0) {
        Requests().SendRequestWithLoading(ResearchSkipDelayRequest(Fields(id, cash)), onResponse);
        return;
    }
    // Time passes while the player decides, so the price is worked out again.
    Cash().Approve(Command::SkipResearch, {cash, Text::SpeedUp},
                   Requests().Owned([this, id, onResponse] { NET_SkipResearchDelay(id, onResponse, false); }));
}

} // namespace velmor
