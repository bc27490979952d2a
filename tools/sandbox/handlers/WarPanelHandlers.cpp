#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/war/LMCShopInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Treasury.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velmor::sandbox {

namespace {

// More at once than any shop's dialog offers.
constexpr int MaxOrder = 10;
// The siege's items, which only its own shop sells.
constexpr int FirstSiegeItem = 84;
constexpr int LastSiegeItem = 87;
constexpr int EnemySideSize = 12;
// A war title for each of the first places; the rest hold none.
constexpr int NoTitle = 8;

constexpr std::array EnemyNames{"Sable Reaver",   "Iron Moth",     "Vesna Hollow", "Quillan",
                                "Tarsk the Grey", "Orla Vane",     "Brannoch",     "Sefa Dunmore",
                                "Kett",           "Ilyra Fenwick", "Hob Marrow",   "Teodric Ashe"};

/// The price of `count` more after `bought`, each at its step of the ladder; the last step repeats.
int64_t LadderCost(const std::vector<int>& ladder, int bought, int count)
{
    Require(!ladder.empty(), "That is not sold this way.");
    int64_t total = 0;
    for (int i = 0; i < count; ++i)
        total += ladder[static_cast<size_t>(std::clamp(bought + i, 0, static_cast<int>(ladder.size()) - 1))];
    return total;
}

void BuyGuildWarItem(Call& call)
{
    WarPurse& purse = call.Role.WarPanels.GuildWar;
    BuyWarGood(call, {purse.Merit, purse.ResBought, purse.CashBought, nullptr}, false);
}

void BuyDovavOzuItem(Call& call)
{
    WarPurse& purse = call.Role.WarPanels.DovavOzu;
    BuyWarGood(call, {purse.Merit, purse.ResBought, purse.CashBought, &purse.Items}, false);
}

struct Ranked {
    std::string UserId;
    std::string Name;
    int Warlord = 0;
    int Power = 0;
    int Points = 0;
};

/// The player's guild: the player with the merit of this war, and the others with what they earned beside.
std::vector<Ranked> OwnSide(const Role& role, int merit)
{
    std::vector<Ranked> side{{role.UserId, role.Name, role.Warlord, role.Power(), merit}};
    int place = 0;
    for (const GuildPerson& other : role.Guild.Others)
        side.push_back({other.UserId, other.Name, other.Warlord, other.Power, 30 + 25 * (++place % 6)});
    return side;
}

/// Another side keeps its list for the whole war, so its version never moves.
std::vector<Ranked> OtherSide(int sideId)
{
    std::vector<Ranked> side;
    for (int i = 0; i < EnemySideSize; ++i)
        side.push_back({std::to_string(8000 + sideId * 100 + i), EnemyNames[static_cast<size_t>(i)], 1 + i,
                        90'000 + 7'919 * ((sideId + i) % 13), 20 + 17 * ((sideId * 3 + i * 5) % 11)});
    return side;
}

/// The members of one side, with a version that moves whenever their points do; no list for the version held.
void PullTop(Call& call, int ownSideId, int merit)
{
    const int sideId = call.Int(1), heldVersion = call.Int(2);
    const bool own = sideId == ownSideId;
    std::vector<Ranked> side = own ? OwnSide(call.Role, merit) : OtherSide(sideId);
    const int version = own ? 1 + merit : 1;
    call.Reply.addInt(1, version);
    if (heldVersion == version)
        return;
    std::ranges::stable_sort(side, std::greater(), &Ranked::Points);
    std::vector<FBEncode> members;
    int place = 0;
    for (const Ranked& member : side) {
        ++place;
        members.push_back(FBEncode()
                              .addString(1, member.UserId)
                              .addString(2, member.Name)
                              .addInt(3, member.Warlord)
                              .addInt(7, member.Power)
                              .addInt(8, member.Points)
                              .addInt(9, std::min(place, NoTitle)));
    }
    call.Reply.addArrayObject(0, members);
}

void PullGuildWarTop(Call& call)
{
    PullTop(call, call.Role.GuildId, call.Role.WarPanels.GuildWar.Merit);
}

void PullDovavOzuTop(Call& call)
{
    // The player fights on side B of the match.
    PullTop(call, call.Role.Wars->DovavOzu.TeamB, call.Role.WarPanels.DovavOzu.Merit);
}

} // namespace

void BuyWarGood(Call& call, const WarShopPurse& purse, bool siege)
{
    const int shopId = call.Int(0), quantity = call.Int(1), cash = call.Int(2);
    const LMCShopInfo* good = LMCShopInfo::Find(shopId);
    const bool siegeGood =
        good && good->Reward.size() >= 3 && good->Reward[1] >= FirstSiegeItem && good->Reward[1] <= LastSiegeItem;
    Require(good != nullptr && good->Reward.size() >= 3 && siegeGood == siege, "That is not sold here.");
    Require(quantity >= 1 && quantity <= MaxOrder, "Buy between 1 and 10 at a time.");
    if (cash > 0) {
        int& bought = purse.CashBought[shopId];
        Require(cash == LadderCost(good->CashPrice, bought, quantity), "The price has changed.");
        Pay(call.Role, ResourceType::Cash, cash);
        bought += quantity;
    } else {
        int& bought = purse.ResBought[shopId];
        Require(good->Max <= 0 || bought + quantity <= good->Max, "That is more than this war allows.");
        const int64_t price = LadderCost(good->NeedResQuantity, bought, quantity);
        if (good->NeedResType == ResourceType::WarMerit) {
            Require(purse.Merit >= price, "Not enough merit.", Status::CannotPay);
            purse.Merit -= static_cast<int>(price);
        } else {
            Pay(call.Role, good->NeedResType, price);
        }
        bought += quantity;
    }
    const Rewards rewards{{good->Reward[0], good->Reward[1], good->Reward[2] * quantity}};
    if (purse.Items && good->Reward[0] == RewardKind::Item)
        (*purse.Items)[good->Reward[1]] += rewards[0][2];
    else
        Grant(call.Role, rewards);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

HandlerTable WarPanelHandlers()
{
    return {{Command::LmcBuyItem, BuyGuildWarItem},
            {Command::TdcBuyItem, BuyDovavOzuItem},
            {Command::LmcPullTop, PullGuildWarTop},
            {Command::TdcPullTop, PullDovavOzuTop}};
}

} // namespace velmor::sandbox
