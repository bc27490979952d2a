/*
 * Changes a hero's standing in the role: loyalty, general's title, warlord's place, and whether
 * the hero stays at all. Titles maps each title the role owns to its holder, with 0 for a vacant
 * one, so giving a title up clears the holder and keeps the entry. Strip does the clearing that
 * unassigning and retiring share, and both refuse the holder of the top title before calling it.
 */
#include "data/ids/ItemId.h"
#include "data/ids/RewardKind.h"
#include "data/tables/heroes/HeroInfo.h"
#include "sandbox/handlers/Call.h"
#include "sandbox/sync/Elements.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Treasury.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/models/inventory/Equipment.h"
#include "state/rules/heroes/HeroCosts.h"

namespace velmor::sandbox {
namespace {

constexpr int TopTitle = 13;

// Loyalty is stored only once it has been set; until then the hero's table row supplies it.
int LoyaltyOf(const Hero& hero, int heroId)
{
    return hero.Loyal.value_or(HeroInfo::Get(heroId).Loyal);
}

/// Below 1 for none.
int TitleOf(const Role& role, int heroId)
{
    for (const auto& [title, holder] : role.Titles)
        if (holder == heroId)
            return title;
    return 0;
}

/// Gear back to the bag, and the title, the post and the defence place given up.
void Strip(Role& role, int heroId)
{
    Hero& hero = role.GetHero(heroId);
    for (auto& [slot, piece] : hero.Worn) {
        if (!piece.empty()) {
            // Apart: the right side of an assignment goes first and would empty the piece before its id is read.
            const int pieceId = piece.at(Equipment::ID);
            role.Bag[pieceId] = std::exchange(piece, {});
        }
    }
    for (auto& [title, holder] : role.Titles)
        if (holder == heroId)
            holder = 0;
    hero.Holds = {};
    // The hero's troop is zeroed at its old length rather than cleared, so its fields can still be
    // read by index.
    for (auto& [base, troop] : role.Defence)
        if (!troop.empty() && troop[PackTroopParams::HERO_ID] == heroId)
            troop.assign(troop.size(), 0);
}

// The cash argument only picks the branch; the charge is worked out from the loyalty before the
// change. Cash lifts it straight to the maximum, gold straight to the lower gold limit.
void GainLoyal(Call& call)
{
    const int cash = call.Int(0), heroId = call.Int(1);
    Hero& hero = call.Role.GetHero(heroId);
    const int loyal = LoyaltyOf(hero, heroId);
    Require(loyal < DataHelper::MaxLoyalty, "This hero is as loyal as can be.");
    if (cash > 0) {
        Pay(call.Role, ResourceType::Cash, DataHelper::CostCashIncHeroLoyal(loyal));
        hero.Loyal = DataHelper::MaxLoyalty;
    } else {
        // Without this, a hero already above the gold limit would be set back down to it.
        Require(loyal < DataHelper::MaxLoyaltyForGold, "Gold raises loyalty no further.");
        Pay(call.Role, ResourceType::Gold, DataHelper::CostGoldIncHeroLoyal(loyal));
        hero.Loyal = DataHelper::MaxLoyaltyForGold;
    }
    RefreshHeroes(call.Role);
}

void FastUnassignHero(Call& call)
{
    const int heroId = call.Int(0);
    Require(TitleOf(call.Role, heroId) != TopTitle, "The hero who bears the highest title keeps it.");
    Strip(call.Role, heroId);
    RefreshHeroes(call.Role);
}

void Retire(Call& call)
{
    const int heroId = call.Int(0);
    Require(heroId != call.Role.Warlord, "The warlord cannot be sent home.");
    Require(TitleOf(call.Role, heroId) != TopTitle, "The hero who bears the highest title cannot be sent home.");
    // Stripping must come before the hero is erased, or the worn gear would go with him and a
    // title would still name him.
    Strip(call.Role, heroId);
    Rewards rewards;
    // The rewards are worked out from the hero, so this has to run before the erase. A summon
    // ticket counts as one whatever the table's count says.
    for (const auto& [itemId, count] : DataHelper::HeroRetireRewards(*call.Client().GetHero(heroId)))
        rewards.push_back({RewardKind::Item, itemId, itemId == ItemId::SummonTicket ? 1 : count});
    Grant(call.Role, rewards);
    call.Role.Heroes.erase(heroId);
    call.Role.RetiredHeroes.insert(heroId);
    call.Reply.addObject(0, GiftPackOf(rewards));
}

void AssignWarlord(Call& call)
{
    const int heroId = call.Int(0);
    call.Role.GetHero(heroId);
    Require(HeroInfo::Get(heroId).Kingdom == call.Role.Kingdom, "A warlord must come from your own kingdom.");
    call.Role.Warlord = heroId;
    // The warlord bears no general's title.
    for (auto& [title, holder] : call.Role.Titles)
        if (holder == heroId)
            holder = 0;
    RefreshHeroes(call.Role);
}

// A hero bears one title at most, and a title has one holder. If hero 7 holds title 3 and takes
// title 5 from hero 9, title 3 falls vacant, title 5 names 7, and hero 9 is left without one.
void AssignGeneralTitle(Call& call)
{
    const int heroId = call.Int(0), titleId = call.Int(1);
    const bool isRemove = call.Request.getBoolean(2);
    call.Role.GetHero(heroId);
    Require(call.Role.Titles.contains(titleId), "This title is not yet yours.");
    int& holder = call.Role.Titles[titleId];
    if (isRemove) {
        Require(holder == heroId, "The hero does not bear this title.");
        holder = 0;
    } else {
        Require(heroId != call.Role.Warlord, "The warlord bears no general's title.");
        // The old title is cleared before the new one is set; the other way round, this loop would
        // wipe the new one too.
        for (auto& [title, other] : call.Role.Titles)
            if (other == heroId)
                other = 0;
        holder = heroId;
    }
    // A title's figures go with it.
    RefreshHeroes(call.Role);
}

} // namespace

// A handler added above must also be listed here, or no command reaches it.
HandlerTable HeroRosterHandlers()
{
    return {
        {Command::GainLoyal, GainLoyal},
        {Command::FastUnassignHero, FastUnassignHero},
        {Command::QuyAn, Retire},
        {Command::AssignWarlord, AssignWarlord},
        {Command::AssignGeneralTitle, AssignGeneralTitle},
    };
}

} // namespace velmor::sandbox
