/*
 * Prices a hero's loyalty and summoning, and works out what a retired hero gives back. The refund
 * turns a share of the hero and skill experience into items through one shared helper, then adds
 * tickets. Everything comes from the arguments and the tables; no state is kept.
 */
#include "state/rules/heroes/HeroCosts.h"

#include "base/Numbers.h"
#include "data/ids/ItemId.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "state/models/heroes/HeroModel.h"

#include <span>

namespace velmor::DataHelper {

namespace {

constexpr int LoyaltyPerCash = 10;
constexpr int GoldPerLoyalty = 1000;
constexpr int TicketsPerStatPoint = 2;
constexpr int SummonCostOffset = 341;
constexpr int MinSummonCost = 99;
constexpr int MaxSummonCost = 399;
constexpr float RetiredExpShare = 0.3f;

struct ExpItem {
    ItemId Id;
    int Exp;
};

constexpr ExpItem HeroExpItems[] = {
    {ItemId::HeroExpLarge, 100000}, {ItemId::HeroExpMedium, 10000}, {ItemId::HeroExpSmall, 1000}};
constexpr ExpItem SkillExpItems[] = {
    {ItemId::SkillExpLarge, 5000}, {ItemId::SkillExpMedium, 500}, {ItemId::SkillExpSmall, 100}};

// Pays out 0.3 of the experience in items, largest first, so the item lists above must stay in
// descending order. 500000 earned leaves 150000: one item of 100000, then five of 10000. A
// remainder below the smallest item is dropped, and an item with a count of 0 gets no entry.
void AddRefund(OrderedMap<int, int>& rewards, int64_t earnedExp, std::span<const ExpItem> items)
{
    int exp = ToInt(static_cast<float>(earnedExp) * RetiredExpShare);
    for (const ExpItem& item : items) {
        if (const int count = FloorToInt(Ratio(exp, item.Exp)); count > 0)
            rewards.Set(item.Id, count);
        exp %= item.Exp;
    }
}

} // namespace

int CostCashIncHeroLoyal(int loyal)
{
    return CeilToInt(Ratio(MaxLoyalty - loyal, LoyaltyPerCash));
}

int CostGoldIncHeroLoyal(int loyal)
{
    return loyal < MaxLoyaltyForGold ? (MaxLoyaltyForGold - loyal) * GoldPerLoyalty : 0;
}

int CostSummonHero(const HeroInfo& hero)
{
    const int statSum = hero.Strength + hero.Intelligence + hero.Soldiers + hero.Agility;
    // A stat sum of 300 costs 300 * 2 - 341 = 259. Sums up to 220 cost 99, and sums from 370 on
    // cost 399.
    return Clamp(statSum * TicketsPerStatPoint - SummonCostOffset, MinSummonCost, MaxSummonCost);
}

OrderedMap<int, int> HeroRetireRewards(const HeroModel& hero)
{
    // Experience from before the rebirths counts too; the reborn table is read only for a hero
    // with at least one.
    const int expOfEarlierLives = hero.RebornCount() > 0 ? RebornInfo::Get(hero.RebornCount()).TotalExp : 0;
    OrderedMap<int, int> rewards;
    AddRefund(rewards, hero.ExpSum() + expOfEarlierLives, HeroExpItems);
    AddRefund(rewards, hero.KyNang().Exp(), SkillExpItems);
    rewards.Set(hero.HeroInfo().Rare == 0 ? ItemId::NormalTicket : ItemId::SpecialTicket, hero.RebornCount() + 1);
    rewards.Set(ItemId::SummonTicket, 0);
    return rewards;
}

std::vector<int> HeroAddExpItems()
{
    return {43, 44, 45};
}

std::vector<int> HeroAddSkillExpItems()
{
    return {46, 47, 48};
}

} // namespace velmor::DataHelper
