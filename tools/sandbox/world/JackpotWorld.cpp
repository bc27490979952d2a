/*
 * Runs a role's two prize wheels: the big one, whose slots are redrawn from a pool, and the
 * promotion's, whose rows are set once. After `SetUpJackpots`, the big wheel has no slots until
 * `DrawJackpotSlots` runs. `SpinSlot` picks an index, and the reward methods turn it into a reward
 * row, with the cash prize kept apart from the stored rows. Packs and grants both split heroes
 * from other goods, because heroes are written and added in their own way.
 */
#include "sandbox/world/JackpotWorld.h"

#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/RecruitWorld.h"
#include "sandbox/world/Treasury.h"
#include "state/models/events/EventId.h"

#include <algorithm>

namespace velmor::sandbox {
namespace {

constexpr int MiniPrize = 5'000;
constexpr int MiniTickets = 12;
// Must not fall below `JackpotSlots`, or the gift ids of neighbouring draws would overlap.
constexpr int GiftIdsPerDraw = 100;

/// The first hero of the table whom the role lacks.
int AbsentHero(const Role& role)
{
    for (const HeroInfo& hero : HeroInfo::All())
        if (!role.Heroes.contains(hero.id))
            return hero.id;
    // No hero has id 0 here: it tells `JackpotPool` that the role has them all, and the pool then
    // goes without a hero.
    return 0;
}

/// Each draw of the big wheel takes the next run of these, so that new rewards look new.
Rewards JackpotPool(const Role& role)
{
    constexpr int Resource = RewardKind::Resource, Item = RewardKind::Item, Gem = RewardKind::Gem,
                  Piece = RewardKind::Equipment;
    // A row is kind, id and amount, while equipment has quality and level after its id. Keep at
    // least 13 rows, one for each slot besides the prize, or a draw would repeat some.
    Rewards pool = {
        {Resource, ResourceType::Gold, 50'000},
        {Item, ItemId::HoaCuong, 100},
        {Gem, 2, 1},
        {Piece, 3, 3, 1, 0},
        {Resource, ResourceType::Food, 50'000},
        {Item, ItemId::HacThach, 10},
        {Resource, ResourceType::Turn, 20},
        {Item, ItemId::SpecialTicket, 1},
        {Gem, 1, 3},
        {Resource, ResourceType::Peasant, 500},
        {Item, ItemId::Drill, 2},
        {Piece, 2, 2, 1, 0},
        {Item, ItemId::NormalTicket, 2},
    };
    // Third place puts the hero on the very first draw, which starts at row 0. With him the pool
    // has 14 rows, without him 13.
    if (const int hero = AbsentHero(role))
        pool.insert(pool.begin() + 2, {RewardKind::Hero, hero, 1});
    return pool;
}

Rewards MiniJackpotSlotsOf()
{
    constexpr int Resource = RewardKind::Resource, Item = RewardKind::Item, Gem = RewardKind::Gem,
                  Piece = RewardKind::Equipment;
    return {
        {Resource, ResourceType::Gold, 20'000},
        {Item, ItemId::HoaCuong, 50},
        {Gem, 1, 2},
        {Resource, ResourceType::Food, 20'000},
        {Item, ItemId::HacThach, 5},
        {Piece, 1, 2, 1, 0},
        {Resource, ResourceType::Turn, 10},
        {Item, ItemId::Drill, 1},
        {Gem, 2, 1},
        {Item, ItemId::NormalTicket, 1},
        {Resource, ResourceType::Peasant, 200},
    };
}

} // namespace

void SetUpJackpots(Role& role)
{
    role.Jackpot.FreeTickets = 1;
    role.Jackpot.NextRefreshAt = Calendar::EndOf(Calendar::Day, role.SettledAt);
    role.Jackpot.Prize = StartingJackpotPrize;

    MiniJackpotWheel& mini = role.MiniJackpot;
    mini.Tickets = MiniTickets;
    mini.PurchasedCash = 1'200;
    mini.EndsAt = role.SettledAt + 3 * Calendar::Day + 5 * Calendar::Hour;
    mini.Prize = MiniPrize;
    // One mark for each slot, the prize included. The 11 rows set next leave the twelfth slot to
    // the prize.
    mini.Won.assign(MiniJackpotSlots, 0);
    mini.Slots = MiniJackpotSlotsOf();
}

void DrawJackpotSlots(Role& role)
{
    const Rewards pool = JackpotPool(role);
    JackpotWheel& wheel = role.Jackpot;
    wheel.Slots.clear();
    // Each draw starts one row later and wraps round. On the second draw, slot 12 asks for row 13:
    // the last row of a pool of 14, or row 0 of a pool of 13.
    for (int slot = 0; slot + 1 < JackpotSlots; ++slot)
        wheel.Slots.push_back(pool[static_cast<size_t>(slot + wheel.Draws) % pool.size()]);
    // Raised only after the slots are filled, so the first draw uses 0; `AddJackpots` takes 1 off
    // again for its gift ids.
    ++wheel.Draws;
}

int SpinSlot(uint32_t& seed, int slots)
{
    // Unsigned arithmetic wraps on overflow, which this generator relies on. The caller must keep
    // the changed seed, or the next spin repeats this one.
    seed = seed * 1'103'515'245u + 12'345u;
    // The low bits of such a generator repeat quickly, so the upper 16 are used. Seed 1 becomes
    // 1103527590, whose upper half is 16838, and with 14 slots that stops at slot 10. `slots` must
    // be above 0.
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(slots));
}

std::vector<int> JackpotReward(const Role& role, int slot)
{
    // Tested first because the prize has no stored row, and `at` would throw for its index.
    if (slot == JackpotSlots - 1)
        return {RewardKind::Resource, ResourceType::Cash, role.Jackpot.Prize};
    return role.Jackpot.Slots.at(static_cast<size_t>(slot));
}

int MiniJackpotSlotCount(const Role& role)
{
    // The added 1 is the prize: 11 rows make 12 slots and 13 rows make 14. With fewer rows the
    // wheel still has 12, some of them empty.
    return std::max(MiniJackpotSlots, static_cast<int>(role.MiniJackpot.Slots.size()) + 1);
}

std::vector<int> MiniJackpotReward(const Role& role, int slot)
{
    constexpr int Prize = MiniJackpotSlots - 1;
    if (slot == Prize)
        return {RewardKind::Resource, ResourceType::Cash, role.MiniJackpot.Prize};
    const auto& rows = role.MiniJackpot.Slots;
    // Rows skip over the prize at slot 11, so slot 10 reads row 10 and slot 12 reads row 11.
    const size_t row = static_cast<size_t>(slot < Prize ? slot : slot - 1);
    return row < rows.size() ? rows[row] : std::vector<int>();
}

FBEncode WheelPackOf(const Rewards& rewards, FBEncode fields)
{
    Rewards goods;
    std::vector<FBEncode> heroes;
    for (const std::vector<int>& reward : rewards) {
        // Heroes go under key 15 as elements of a fresh hero, and everything else goes through
        // `GiftPackOf`.
        if (reward.at(0) == RewardKind::Hero)
            heroes.push_back(HeroElement(reward.at(1), Hero{}));
        else
            goods.push_back(reward);
    }
    return GiftPackOf(goods, std::move(fields)).addArrayObject(15, heroes);
}

void GrantWheelRewards(Role& role, const Rewards& rewards)
{
    Rewards goods;
    for (const std::vector<int>& reward : rewards) {
        if (reward.at(0) != RewardKind::Hero)
            goods.push_back(reward);
        else if (!role.Heroes.contains(reward.at(1)))
            JoinHero(role, reward.at(1));
    }
    Grant(role, goods);
}

FBEncode JackpotElement(const JackpotWheel& wheel, const std::vector<FBEncode>& slots)
{
    return FBEncode()
        .addLong(0, wheel.NextRefreshAt)
        .addInt(2, wheel.FreeTickets)
        .addInt(5, wheel.Prize)
        .addArrayObject(8, slots);
}

FBEncode MiniJackpotElement(const MiniJackpotWheel& mini)
{
    // The meaning of a value lies in its position, so the order and the fixed zeros must stay. The
    // end time is narrowed because the array holds ints.
    const std::vector<int> promotion{EventId::SuKienKM,
                                     0,
                                     mini.Tickets,
                                     mini.UsedTickets,
                                     0,
                                     mini.Hidden ? 1 : 0,
                                     mini.PurchasedCash,
                                     static_cast<int>(mini.EndsAt)};
    return FBEncode().addArrayInt(0, promotion).addArrayInt(1, mini.Won).addInt(2, mini.Prize).addInt(3, mini.Spins);
}

void AddJackpots(FBEncode& activity, const Role& role)
{
    const JackpotWheel& wheel = role.Jackpot;
    std::vector<FBEncode> slots;
    // Before the first draw there are no rows, and `JackpotReward` would throw, so an empty list
    // is sent. Gift ids run from 1 to 14 for the first draw and from 101 to 114 for the second.
    if (!wheel.Slots.empty())
        for (int slot = 0; slot < JackpotSlots; ++slot)
            slots.push_back(WheelPackOf({JackpotReward(role, slot)},
                                        FBEncode().addInt(3, (wheel.Draws - 1) * GiftIdsPerDraw + slot + 1)));
    activity.addObject(JackpotKey, JackpotElement(wheel, slots));

    const MiniJackpotWheel& mini = role.MiniJackpot;
    activity.addObject(MiniJackpotKey, MiniJackpotElement(mini));
    // Keyed by slot index, since slots without a reward are left out and a plain list would shift
    // those after them.
    FBEncode::Entries<std::vector<int>> rewards;
    for (int slot = 0; slot < MiniJackpotSlotCount(role); ++slot)
        if (std::vector<int> reward = MiniJackpotReward(role, slot); !reward.empty())
            rewards.emplace_back(slot, std::move(reward));
    activity.addMapArrayInt(MiniJackpotRewardsKey, rewards);
}

} // namespace velmor::sandbox
