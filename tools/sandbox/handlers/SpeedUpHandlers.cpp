/*
 * Shortens the waiting time of building upgrades, research and recruiting, either by paying cash
 * to end it at once or by spending time-saving items. UpgradeEnd and ResearchEnd check that the
 * work is running and hand back a reference to its end time in the role, which Skip and
 * ReduceCooldown then move. An end is never moved before the present moment.
 */
#include "data/ids/RewardKind.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/rules/castles/Construction.h"

namespace velmor::sandbox {

namespace {

/// The client's idea of the time may run this far ahead of the server's.
constexpr int ClockSlack = 2;

int64_t& UpgradeEnd(Call& call, int castleId, int type)
{
    Building& building = call.Role.GetBuilding(castleId, type);
    Require(building.UpgradeEndsAt > 0, "This building is not being upgraded.");
    return building.UpgradeEndsAt;
}

int64_t& ResearchEnd(Call& call, int researchId)
{
    Require(IsResearching(call.Role, researchId), "This research is not under way.");
    return call.Role.ResearchEndsAt[researchId];
}

/// The player pays what they agreed to, which may be the price of a moment ago.
void Skip(Call& call, int64_t& endsAt, int cash, int freeMinutes)
{
    // With 600 seconds left the price is worked out for 598.
    const int left = static_cast<int>(endsAt - call.Now) - ClockSlack;
    const bool isFree = freeMinutes > 0 && left <= freeMinutes * Calendar::Minute;
    Require(isFree || cash >= DataHelper::CashToSkipUpgradeBuilding(left), "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    // Set to now instead of 0, so the work still counts as started until its end is handled.
    endsAt = call.Now;
}

void SkipUpgrade(Call& call)
{
    Skip(call, UpgradeEnd(call, call.Int(0), call.Int(1)), call.Int(2), call.Role.FreeSkipMinutes);
}

void SkipResearch(Call& call)
{
    Skip(call, ResearchEnd(call, call.Int(0)), call.Int(1), call.Role.FreeSkipMinutes);
}

void SkipRecruiting(Call& call)
{
    // A negative number turns into a huge one here and fails the size check below.
    const auto type = static_cast<size_t>(call.Int(1));
    Require(type < call.Role.Recruiting.size() && call.Role.Recruiting[type].EndsAt > 0, "Nobody is being recruited.");
    Recruitment& recruitment = call.Role.Recruiting[type];
    // With 0 free minutes, recruiting is not skipped for free.
    Skip(call, recruitment.EndsAt, call.Int(0), 0);
    // The hero who was busy with the recruiting is released at once.
    if (recruitment.HeroId > 0)
        call.Role.GetHero(recruitment.HeroId).Does = {};
}

int SecondsOfItem(int itemId)
{
    const ItemInfo* item = ItemInfo::Find(itemId);
    Require(item && item->UseHandler == 0 && !item->Params.empty(), "This item saves no time.");
    // The first parameter is the number of seconds that one item saves.
    return item->Params.front();
}

// The bought item does not pass through the bag: its seconds are returned and used straight away.
int BuySpeedUp(Call& call, int shopId, int cash)
{
    const ShopInfo* offer = ShopInfo::Find(shopId);
    Require(offer && offer->Reward.at(0).at(0) == RewardKind::Item, "There is no such offer.");
    Require(cash == offer->Cash, "The price has changed.");
    Pay(call.Role, ResourceType::Cash, cash);
    return SecondsOfItem(offer->Reward[0].at(1));
}

int64_t UseSpeedUps(Call& call, int itemId, int count)
{
    // Looked up before paying, so an item that saves no time is refused unspent. The 64-bit type
    // keeps the product from overflowing an int.
    const int64_t each = SecondsOfItem(itemId);
    Require(count > 0, "Use at least one item.");
    PayItem(call.Role, itemId, count);
    return each * count;
}

void ReduceCooldown(Call& call)
{
    const int shopId = call.Int(0), researchId = call.Int(2);
    // Picked first, so nothing is paid when no such work is running.
    int64_t& endsAt = researchId > 0 ? ResearchEnd(call, researchId) : UpgradeEnd(call, call.Int(3), call.Int(4));
    const int64_t saved =
        shopId > 0 ? BuySpeedUp(call, shopId, call.Int(1)) : UseSpeedUps(call, call.Int(5), call.Int(6));
    // With 1000 seconds left and 300 saved, 700 remain; with 100 left the work ends now and the
    // other 200 are lost.
    endsAt = std::max(endsAt - saved, call.Now);
}

} // namespace

HandlerTable SpeedUpHandlers()
{
    return {
        {Command::SkipUpgradeBuilding, SkipUpgrade},
        {Command::SkipResearch, SkipResearch},
        {Command::SkipMoBinh, SkipRecruiting},
        {Command::BuyReduceCooldown, ReduceCooldown},
    };
}

} // namespace velmor::sandbox
