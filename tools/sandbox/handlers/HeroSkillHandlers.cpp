/*
 * Trains heroes, teaches them tactics from books and changes their skill. Items from the bag come
 * in through UseItemOnHero and shop offers through BuyHeroItem; both end in Train, which picks
 * hero or skill experience by item id. Tactics sit in two fixed-length lists on the hero, where 0
 * marks an empty slot, and learning, forgetting and reordering all edit those lists in place.
 */
#include "data/ids/ItemId.h"
#include "data/ids/ResourceType.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/handlers/HeroItems.h"
#include "sandbox/world/HeroLearning.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroStats.h"

#include <algorithm>
#include <numeric>

// Only what is used on a hero: experience, skill experience and tactics books. Item use of other kinds is left to
// the handlers of its own screens.
namespace velmor::sandbox {

namespace {

constexpr int TopSkillLevel = 5;
// Bounds the ids used when a skill group names none of its own: they run from 1 to this number.
constexpr int SkillCount = 46;

bool IsBetween(int itemId, int first, int last)
{
    return itemId >= first && itemId <= last;
}

// The first parameter of a book is the id of the tactic it teaches.
int TaughtBy(int itemId)
{
    const ItemInfo* item = ItemInfo::Find(itemId);
    Require(item && !item->Params.empty(), "This item teaches nothing.");
    return item->Params.front();
}

void AddHeroExp(Role& role, int heroId, int64_t exp)
{
    Hero& hero = role.GetHero(heroId);
    Require(hero.Level < HeroModel::MaxLevel, "This hero has reached the top level.");
    const int top = HeroExpInfo::Get(HeroModel::MaxLevel).Exp;
    // The sum is made in 64 bits and capped before it is narrowed, so a large stack of items
    // cannot overflow the int.
    hero.Exp = static_cast<int>(std::min<int64_t>(hero.Exp + exp, top));
    hero.Level = hero.Exp >= top ? HeroModel::MaxLevel : DataHelper::HeroLevelFromExp(hero.Exp);
    RefreshHeroes(role);
}

// Experience is a running total, and the level is worked out from it afresh, so one call can climb
// several levels.
void AddSkillExp(Role& role, int heroId, int64_t exp)
{
    std::vector<int>& skill = LearningHero(role, heroId).KyNang;
    Require(skill[PackKyNang::ID] > 0, "This hero has no skill.");
    Require(skill[PackKyNang::LEVEL] < TopSkillLevel, "This skill has reached the top level.");
    // The total level may stand above the skill's own level. That gap is kept: at level 2 with a
    // total of 4, reaching level 3 makes the total 5.
    const int bonus = skill[PackKyNang::TOTAL_LEVEL] - skill[PackKyNang::LEVEL];
    const int top = SkillOfHeroExpInfo::Get(TopSkillLevel).Exp;
    skill[PackKyNang::EXP] = static_cast<int>(std::min<int64_t>(skill[PackKyNang::EXP] + exp, top));
    int level = 1;
    // Starts at 1 and climbs while the next level's threshold is met: experience past the mark for
    // 3 but short of 4 stops at 3. The first test keeps the table lookup from going past the top
    // level.
    while (level < TopSkillLevel && skill[PackKyNang::EXP] >= SkillOfHeroExpInfo::Get(level + 1).Exp)
        ++level;
    skill[PackKyNang::LEVEL] = level;
    skill[PackKyNang::TOTAL_LEVEL] = level + bonus;
}

/// One item's worth, `count` times over.
void Train(Role& role, int heroId, int itemId, int count)
{
    // Widened before the multiplication, so the product is made in 64 bits.
    const int64_t exp = int64_t{ItemInfo::Get(itemId).Params.at(0)} * count;
    if (IsBetween(itemId, ItemId::HeroExpSmall, ItemId::HeroExpLarge))
        AddHeroExp(role, heroId, exp);
    else
        AddSkillExp(role, heroId, exp);
}

// Stratagem books fill one list and the other books fill the second. The slot is range-checked
// before it is used as an index, and a tactic may stand only once in its list, which
// DestroyBinhPhap relies on.
void LearnBook(Role& role, int heroId, int slot, int itemId)
{
    const bool stratagem = IsBetween(itemId, ItemId::FirstStratagemBook, ItemId::LastStratagemBook);
    Hero& hero = LearningHero(role, heroId);
    std::vector<int>& slots = stratagem ? hero.MuuLuoc : hero.ChienPhap;
    const int taught = TaughtBy(itemId);
    Require(slot >= 0 && slot < static_cast<int>(slots.size()), "There is no such slot.");
    Require(slots[static_cast<size_t>(slot)] <= 0, "This slot is taken.");
    Require(std::ranges::count(slots, taught) == 0, "The hero knows this already.");
    slots[static_cast<size_t>(slot)] = taught;
}

void BuyHeroItem(Call& call)
{
    const int shopId = call.Int(0), cash = call.Int(1), heroId = call.Int(2);
    // The two lists together are the only shop rows sold here; other shop ids are refused before
    // the offer is looked up.
    std::vector<int> rows = DataHelper::HeroAddExpItems();
    std::ranges::copy(DataHelper::HeroAddSkillExpItems(), std::back_inserter(rows));
    Require(std::ranges::count(rows, shopId) > 0, "There is no such offer.");
    const ShopInfo& offer = ShopInfo::Get(shopId);
    Require(cash == offer.Cash, "The price has changed.");
    call.Role.GetHero(heroId);
    // The second number of the offer's first reward is the item id, and the item works on the hero
    // at once without passing through the bag.
    Train(call.Role, heroId, offer.Reward.at(0).at(1), 1);
    Pay(call.Role, ResourceType::Cash, cash);
}

// Returns the hero's own list, not a copy, so callers' edits stay on the hero.
std::vector<int>& SlotsHolding(Hero& hero, int cpId)
{
    for (std::vector<int>* slots : {&hero.ChienPhap, &hero.MuuLuoc}) {
        // An id of 0 would otherwise match an empty slot.
        if (cpId > 0 && std::ranges::count(*slots, cpId) > 0)
            return *slots;
    }
    throw Refusal(Status::Invalid, "The hero does not know this tactic.");
}

void DestroyBinhPhap(Call& call)
{
    const int heroId = call.Int(0), cpId = call.Int(1);
    std::vector<int>& slots = SlotsHolding(LearningHero(call.Role, heroId), cpId);
    // The others close up, so that the first slot stays filled.
    std::erase(slots, cpId);
    // Makes up for the one entry removed, so the number of slots stays the same: 4, 7, 9 without 4
    // becomes 7, 9, 0.
    slots.push_back(0);
}

// Brings a known tactic to the first slot and puts the former first in its place: 4, 7, 9 with 9
// chosen becomes 9, 7, 4. The search cannot miss, since SlotsHolding has just found the id in this
// list.
void SwapBinhPhap(Call& call)
{
    const int heroId = call.Int(0), cpId = call.Int(1);
    std::vector<int>& slots = SlotsHolding(LearningHero(call.Role, heroId), cpId);
    std::iter_swap(slots.begin(), std::ranges::find(slots, cpId));
}

/// The next skill of the group after the hero's own: plain, but it reaches every skill in turn.
int NextSkill(const ChangeSkillGroupInfo& group, int current)
{
    // Copied because an empty list is filled below, and the table row must stay as it is.
    std::vector<int> skills = group.Skills;
    if (skills.empty()) {
        skills.resize(SkillCount);
        std::iota(skills.begin(), skills.end(), 1);
    }
    const auto found = std::ranges::find(skills, current);
    // With skills 3, 8 and 12, 8 leads to 12, and 12 wraps round to 3. A current skill outside the
    // group also leads to 3.
    return found == skills.end() || found + 1 == skills.end() ? skills.front() : *(found + 1);
}

void ChangeHeroSkill(Call& call)
{
    const int heroId = call.Int(0), cash = call.Int(1), groupId = call.Int(2);
    const ChangeSkillGroupInfo* group = ChangeSkillGroupInfo::Find(groupId);
    Require(group != nullptr, "There is no such group of skills.");
    std::vector<int>& skill = LearningHero(call.Role, heroId).KyNang;
    // No cash means paying with a reroll item instead, and that covers group 0 only.
    if (cash == 0) {
        Require(groupId == 0, "Only a change among all skills can be free.");
        PayItem(call.Role, ItemId::SkillReroll, 1);
    } else {
        Require(cash == group->Price, "The price has changed.");
        Pay(call.Role, ResourceType::Cash, cash);
    }
    // Only the id changes; the new skill keeps the level, total level and experience of the old
    // one.
    skill[PackKyNang::ID] = NextSkill(*group, skill[PackKyNang::ID]);
    call.Reply.addInt(0, skill[PackKyNang::ID]);
}

} // namespace

void UseItemOnHero(Call& call)
{
    const int itemId = call.Int(0), count = call.Int(2);
    // The first entry is the hero; a book also needs the second, which is the slot.
    const std::vector<int> target = call.Request.getArrayInt(1);
    Require(!target.empty(), "Name the hero.");
    const int heroId = target[0];
    // Train multiplies by the count, so a negative one would take experience away.
    Require(count > 0, "Use at least one item.");
    call.Role.GetHero(heroId);
    // This range spans both kinds of book; LearnBook tells them apart.
    if (IsBetween(itemId, ItemId::FirstTacticBook, ItemId::LastStratagemBook)) {
        Require(target.size() > 1 && count == 1, "A book is learned one at a time, into a slot.");
        LearnBook(call.Role, heroId, target[1], itemId);
    } else {
        Require(IsBetween(itemId, ItemId::HeroExpSmall, ItemId::SkillExpLarge), "This item is not used on a hero.");
        Train(call.Role, heroId, itemId, count);
    }
    PayItem(call.Role, itemId, count);
}

HandlerTable HeroSkillHandlers()
{
    return {
        {Command::BuyHeroItem, BuyHeroItem},
        {Command::DestroyBinhPhap, DestroyBinhPhap},
        {Command::SwapBinhPhap, SwapBinhPhap},
        {Command::ChangeHeroSkill, ChangeHeroSkill},
    };
}

} // namespace velmor::sandbox
