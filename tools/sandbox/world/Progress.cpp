/*
 * Carries a role from the moment it was last settled to a later one. Settle starts a new day if
 * one has begun, stores what was produced and then ends the timers that have run out, in that
 * order. Each finisher changes the role and adds to its deed counts, which the quests read.
 * NextEventAt goes over the same end times to say when the role must be looked at again.
 * RefreshHeroes is separate: it rebuilds all hero attributes from the role as last settled, so it
 * belongs after a change to heroes, gear or titles.
 */
#include "sandbox/world/Progress.h"

#include "data/ids/ResearchEffect.h"
#include "data/lookups/Glory.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "framework/net/codec/MsgValue.h"
#include "sandbox/sync/RoleView.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/SaleOffWorld.h"
#include "sandbox/world/SpecialUpgrade.h"
#include "state/models/castles/CastleModel.h"
#include "state/models/heroes/HeroModel.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "state/rules/heroes/HeroBonuses.h"
#include "state/rules/heroes/HeroStats.h"

#include <algorithm>
#include <map>
#include <set>

namespace velmor::sandbox {

namespace {

constexpr int TroopPerSoldierPoint = 10;

/// A set gives its bonus once every piece of it is worn, at the quality of its lowest piece.
void AddSetBonuses(const Hero& hero, std::vector<int>& sum)
{
    // The ids go into a set, so two worn copies of one piece count once towards a full set, while
    // the quality of both still enters the minimum. Worn qualities 4, 2 and 3 give the bonus at
    // quality 2.
    std::map<int, std::vector<int>> qualitiesOfSet;
    std::map<int, std::set<int>> piecesOfSet;
    for (const auto& [slot, piece] : hero.Worn) {
        if (piece.empty())
            continue;
        const ClothesInfo* info = ClothesInfo::Find(piece.at(Equipment::ITEM_TYPE));
        if (!info || !ClothesKindInfo::Contains(info->Kind))
            continue;
        qualitiesOfSet[info->Kind].push_back(piece.at(Equipment::QUALITY));
        piecesOfSet[info->Kind].insert(info->id);
    }
    for (const auto& [kind, pieces] : piecesOfSet)
        if (std::ranges::all_of(ClothesKindInfo::Get(kind).Set, [&](int id) { return pieces.contains(id); }))
            DataHelper::AddSetAttributes(kind, std::ranges::min(qualitiesOfSet[kind]), sum);
}

// The gain must be taken before the stock is overwritten. With 10 turns stored and 12 now, the
// turn clock moves on by two turn lengths rather than to now, so a half-grown turn is not lost. At
// the cap it jumps to now, so time spent full does not count towards the next turn.
void StoreTurns(Role& role, const ClientModel& client, int64_t now)
{
    const int turns = client.RealTurns();
    // The part of a turn that has already passed is kept.
    const int64_t gained = turns - role.Amount(ResourceType::Turn);
    role.TurnsSettledAt = turns >= GameModel::TURN_MAX ? now : role.TurnsSettledAt + gained * GameModel::SecondsPerTurn;
    role.Stock[ResourceType::Turn] = turns;
}

void StoreProduction(Role& role, int64_t now)
{
    const RoleView view(role, now);
    const ClientModel& client = view.Client();
    role.Stock[ResourceType::Gold] = client.RealGold();
    role.Stock[ResourceType::Food] = client.RealFood();
    role.Stock[ResourceType::Peasant] = client.RealPeasants();
    for (int type = SoldierType::Infantry; type <= SoldierType::Navy; ++type)
        role.Stock[SoldierInfo::Get(type).MaterialType] = client.RealSoldierEquipments(type);
    for (auto& [id, castle] : role.Castles)
        castle.Population = client.GetCastle(id)->RealPop(now, client);
    StoreTurns(role, client, now);
    // Production is counted from here next time, so this moves only once all the amounts are
    // stored.
    role.SettledAt = now;
}

void FinishRecruiting(Role& role, size_t soldierType)
{
    // Emptying the slot sets its EndsAt to 0, which keeps FinishTimers from paying out the same
    // soldiers again.
    const Recruitment done = std::exchange(role.Recruiting[soldierType], {});
    role.Soldiers[soldierType] += done.Count;
    CountDeed(role, Deed::Recruit, done.Count);
}

// A row starts with the kind of effect and ends with its value; the second entry is the soldier
// type where one is needed. {SoldierDamage, 2, 15} sets the damage of type 2 to 15. In a row of
// two entries the second is also the value. Every row needs at least two, as at(1) throws
// otherwise. Values replace the old ones instead of adding to them, so a later research has to
// carry the full amount.
void ApplyEffect(Role& role, const std::vector<int>& effect)
{
    const int value = effect.back();
    const auto soldierType = static_cast<size_t>(effect.at(1));
    switch (effect.front()) {
    case ResearchEffect::SoldierDamage:
        role.SoldierDamage.at(soldierType) = value;
        break;
    case ResearchEffect::SoldierHitPoints:
        role.SoldierHitPoints.at(soldierType) = value;
        break;
    case ResearchEffect::SoldierLevel:
        role.SoldierLevels.at(soldierType) = value;
        break;
    case ResearchEffect::UnlockFeature:
        role.LockedFeatures.erase(value);
        break;
    case ResearchEffect::BaseCount:
        role.Bases = 1 + value;
        break;
    case ResearchEffect::GeneralTitle:
        // A title that is already there keeps its holder; a new one starts with 0, which
        // RefreshHeroes takes as unheld.
        role.Titles.try_emplace(value, 0);
        break;
    default:
        role.ResearchEffects[effect.front()] = value;
    }
}

} // namespace

void Settle(Role& role, int64_t now)
{
    // Compared before StoreProduction moves SettledAt, or the change of day would go unseen. Deeds
    // of timers that end in this same call are counted after the reset, so they belong to the new
    // day even if they ran out before midnight.
    if (now >= Calendar::EndOf(Calendar::Day, role.SettledAt)) {
        BeginDailyQuests(role);
        // Zero, not removed: a synced count that is left out keeps its value.
        for (auto& [shopId, bought] : role.Arena.BoughtToday)
            bought = 0;
        role.Arena.DailyVote = 0;
    }
    if (now > role.SettledAt)
        StoreProduction(role, now);
    // Runs after production is stored, so that those amounts come from the role as it stood before
    // its upgrades and researches ended.
    FinishTimers(role, now);
}

void FinishTimers(Role& role, int64_t now)
{
    // 0 marks a timer that is not running. One that ends exactly now is over.
    const auto isOver = [now](int64_t endsAt) { return endsAt > 0 && endsAt <= now; };
    for (auto& [id, castle] : role.Castles) {
        for (auto& [type, building] : castle.Buildings) {
            if (isOver(building.UpgradeEndsAt))
                FinishUpgrade(role, building);
        }
    }
    // End times stay in this map after a research is done, so IsResearching is what stops its
    // effect and deed from being applied again on each call.
    for (const auto& [id, endsAt] : role.ResearchEndsAt) {
        if (IsResearching(role, id) && isOver(endsAt))
            FinishResearch(role, id);
    }
    for (size_t type = 0; type < role.Recruiting.size(); ++type) {
        if (isOver(role.Recruiting[type].EndsAt))
            FinishRecruiting(role, type);
    }
    for (auto& [id, hero] : role.Heroes) {
        if (isOver(hero.Does.EndsAt))
            hero.Does = {};
    }
    RotateSaleOffs(role, now);
    if (isOver(role.WarRooms.AcceptAt))
        AcceptOwnRoom(role.WarRooms, role.Wars.Edit().Guild, role.GuildId);
}

int64_t NextEventAt(const Role& role)
{
    // The end of the hour is the latest answer. Settled at 10:20 with a research ending at 10:45
    // and an upgrade at 11:30, the result is 10:45; without the research it is 11:00. Times not
    // after SettledAt are passed over, which covers both the 0 of idle timers and the researches
    // that ended long ago.
    int64_t next = Calendar::EndOf(Calendar::Hour, role.SettledAt);
    const auto consider = [&](int64_t time) {
        if (time > role.SettledAt)
            next = std::min(next, time);
    };
    for (const auto& [id, castle] : role.Castles) {
        for (const auto& [type, building] : castle.Buildings)
            consider(building.UpgradeEndsAt);
    }
    for (const auto& [id, endsAt] : role.ResearchEndsAt)
        consider(endsAt);
    for (const Recruitment& recruitment : role.Recruiting)
        consider(recruitment.EndsAt);
    for (const auto& [id, hero] : role.Heroes)
        consider(hero.Does.EndsAt);
    consider(role.VipEndsAt);
    consider(NextSaleOffRotation(role));
    consider(role.WarRooms.AcceptAt);
    return next;
}

void FinishUpgrade(Role& role, Building& building)
{
    ++building.Level;
    building.UpgradeEndsAt = 0;
    CountDeed(role, Deed::Build);
}

// Being in Researched is what ends a research. A second call for the same id would count the deed
// twice, so check IsResearching first.
void FinishResearch(Role& role, int researchId)
{
    role.Researched.insert(researchId);
    ApplyEffect(role, ResearchInfo::Get(researchId).Effect);
    CountDeed(role, Deed::Research);
}

bool IsResearching(const Role& role, int researchId)
{
    return role.ResearchEndsAt.contains(researchId) && !role.Researched.contains(researchId);
}

void RefreshHeroes(Role& role)
{
    const RoleView view(role, role.SettledAt);
    // Turns title-to-holder round into holder-to-title. Should one hero hold several titles, the
    // one with the highest id counts, since the map is walked in ascending order.
    std::map<int, int> titleOf;
    for (const auto& [title, holder] : role.Titles)
        if (holder > 0)
            titleOf[holder] = title;
    const WarlordTitleInfo* warlordTitle =
        WarlordTitleInfo::Find(DataHelper::GloryLevel(role.Amount(ResourceType::Glory)));
    for (auto& [id, hero] : role.Heroes) {
        // The model is used without a null check, so the view made above must know every hero of
        // the role: add a hero before calling this.
        const HeroModel& model = *view.Client().GetHero(id);
        // Starts from zeros on each call, so refreshing twice does not add the gear twice.
        std::vector<int> sum(HeroAttributes::COUNT);
        sum[HeroAttributes::STRENGTH] = DataHelper::HeroLevelStrength(model, role.SettledAt);
        sum[HeroAttributes::AGILITY] = DataHelper::HeroLevelAgility(model, role.SettledAt);
        sum[HeroAttributes::INTELLIGENCE] = DataHelper::HeroLevelIntelligence(model, role.SettledAt);
        sum[HeroAttributes::SOLDIERS] = DataHelper::HeroLevelSoldiers(model, role.SettledAt);
        for (const auto& [slot, piece] : hero.Worn) {
            // Adds entry by entry, which needs AttributesOf to return a full row of COUNT values;
            // for an empty slot it returns zeros.
            std::ranges::transform(sum, AttributesOf(piece), sum.begin(), std::plus{});
            if (!piece.empty())
                for (const int gem :
                     {piece.at(Equipment::GEM_1), piece.at(Equipment::GEM_2), piece.at(Equipment::GEM_3)})
                    DataHelper::AddGemAttributes(gem, sum);
        }
        AddSetBonuses(hero, sum);
        if (const GeneralTitleInfo* title = titleOf.contains(id) ? GeneralTitleInfo::Find(titleOf[id]) : nullptr;
            title && warlordTitle) {
            const auto [strength, intelligence, soldiers] = DataHelper::GeneralTitleBonus(*warlordTitle, *title);
            sum[HeroAttributes::STRENGTH] += strength;
            sum[HeroAttributes::INTELLIGENCE] += intelligence;
            sum[HeroAttributes::SOLDIERS] += soldiers;
        }
        // Assigned last, once level, gear, sets and title have all added their soldiers: 250
        // soldier points give 2,500. Anything added to this entry earlier is overwritten.
        sum[HeroAttributes::BINH_LUC] = sum[HeroAttributes::SOLDIERS] * TroopPerSoldierPoint;
        hero.Attributes = std::move(sum);
    }
}

std::vector<int> AttributesOf(const Piece& piece)
{
    std::vector<int> attributes(HeroAttributes::COUNT);
    if (piece.empty())
        return attributes;
    Equipment model;
    model.Sync(MsgValue(std::span(piece)));
    attributes[HeroAttributes::STRENGTH] = DataHelper::EquipmentStrength(model);
    attributes[HeroAttributes::AGILITY] = DataHelper::EquipmentAgility(model);
    attributes[HeroAttributes::INTELLIGENCE] = DataHelper::EquipmentIntelligence(model);
    attributes[HeroAttributes::SOLDIERS] = DataHelper::EquipmentSoldiers(model);
    // The seal's ids are used as indexes into the row, so the bounds check keeps an id outside the
    // table from writing past its end. Index 0 is skipped as well.
    for (const auto& [id, value] : {std::pair{model.SealExtra1Id(), model.SealExtra1Value()},
                                    {model.SealExtra2Id(), model.SealExtra2Value()},
                                    {model.SealExtra3Id(), model.SealExtra3Value()}})
        if (id > 0 && id < HeroAttributes::COUNT)
            attributes[id] += value;
    AddBoundAmounts(piece, attributes);
    return attributes;
}

} // namespace velmor::sandbox
