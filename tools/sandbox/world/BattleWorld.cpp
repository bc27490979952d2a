/*
 * Builds the battles around the player and settles their results. SetUpBattles fills a role with
 * its defence, forty rivals and a short past of fights and scouts, all worked out from indices and
 * the role instead of chance. PlayerSide, RivalSide and CampSide turn the different forces into
 * sides of one layout, with stats behind each troop, ready for Resolve. SettleFight then books the
 * losses, experience and spoils of a resolved fight on the role, and AddBattleRecords encodes the
 * stored past.
 */
#include "sandbox/world/BattleWorld.h"

#include "data/ids/BuildingType.h"
#include "data/ids/ResourceType.h"
#include "data/ids/RewardKind.h"
#include "data/lookups/Calendar.h"
#include "data/lookups/Glory.h"
#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "framework/sync/SyncData.h"
#include "sandbox/world/BattleScript.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/Treasury.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/rules/battle/SoldierStats.h"

#include <nlohmann/json.hpp>

namespace velmor::sandbox {

namespace {

using Calendar::Day;
using Calendar::Hour;
using Calendar::Minute;

// Sets the length of RivalNames too, and half of it is where the glory in MakeRival changes its
// slope.
constexpr int RivalCount = 40;
constexpr int FirstRivalId = 80001;
/// The kingdom whose heroes lead the camps.
constexpr int CampKingdom = 6;

constexpr const char* RivalNames[RivalCount] = {
    "Brannoc", "Ysolde", "Tavish", "Merrow", "Quillon", "Odalys",  "Fenwick",    "Sabeth", "Corvane", "Hesper",
    "Ulric",   "Brisa",  "Tamsin", "Rook",   "Elowen",  "Garrick", "Nyssa",      "Pell",   "Aurel",   "Wynne",
    "Thorne",  "Calla",  "Dace",   "Isolde", "Marek",   "Seren",   "Orrin",      "Liesl",  "Kestrel", "Vanya",
    "Hob",     "Rhosyn", "Jory",   "Alvar",  "Briony",  "Cade",    "<b>Zed</b>", "Maelis", "Torvald", "Ines & Co"};

constexpr const char* OtherGuilds[] = {"Iron Oath", "Grey Wardens", "Salt & Sail", "Red Lanterns"};

struct Stats {
    int Damage;
    int HitPoints;
};

/// The troop's soldiers at their level, without bonuses: what the player's research adds comes on top.
Stats BaseStats(int soldierType, int level)
{
    const SoldierDetailInfo& detail = SoldierDetailInfo::Get(DataHelper::FindSoldierDetailId(soldierType, level));
    return {detail.Dmg, detail.HP};
}

/// A soldier type that the base's terrain takes, peasants last.
int SoldierFor(int mapId, int base, int pick)
{
    // An unknown map, a base beyond the map's terrains or a terrain without a list of soldiers all
    // end in infantry.
    const MapInfo* map = MapInfo::Find(mapId);
    const size_t at = static_cast<size_t>(base);
    const TerrainInfo* terrain = map && at < map->Terrains.size() ? TerrainInfo::Find(map->Terrains[at]) : nullptr;
    if (!terrain || terrain->CanDeploySoldiers.empty())
        return SoldierType::Infantry;
    std::vector<int> kinds;
    for (const int kind : terrain->CanDeploySoldiers) {
        if (kind != SoldierType::Peasant)
            kinds.push_back(kind);
    }
    // The pick wraps round the kinds: with three of them, 7 takes the second. It must not be
    // negative, as it is cast to an unsigned type.
    return kinds.empty() ? SoldierType::Peasant : kinds[static_cast<size_t>(pick) % kinds.size()];
}

std::vector<int> Troop(int heroId, int tactic, int soldier, int number, int level)
{
    // The fields not set here, such as the remaining number, stay 0.
    std::vector<int> troop(PackTroopParams::COUNT);
    troop[PackTroopParams::HERO_ID] = heroId;
    troop[PackTroopParams::CHIENPHAP_ID] = tactic;
    troop[PackTroopParams::SOLDIER_ID] = soldier;
    troop[PackTroopParams::DEPLOYED_NUMBER] = number;
    troop[PackTroopParams::SOLDIER_LEVEL] = level;
    return troop;
}

FightTroop WithStats(std::vector<int> troop, Stats stats)
{
    // Cutting back to COUNT first drops any stats already there, so a troop can pass through twice
    // without growing; PlayerSide relies on that for the past defences.
    troop.resize(PackTroopParams::COUNT);
    troop.insert(troop.end(), {stats.Damage, stats.HitPoints});
    return troop;
}

int RivalHero(int rival, int base)
{
    // Anyone but the camps' own generals, who serve no player.
    const int heroes = static_cast<int>(HeroInfo::Count());
    // Tries one id after another, wrapping at the end of the table, until a hero fits. The table
    // must therefore hold at least one hero outside the camps' kingdom. Ids without an entry are
    // stepped over.
    for (int step = 0;; ++step) {
        const int id = 1 + (rival * 7 + base * 11 + step) % heroes;
        const HeroInfo* hero = HeroInfo::Find(id);
        if (hero && hero->Kingdom != CampKingdom)
            return id;
    }
}

// Everything follows from the index through remainders, so the same role gets the same rivals
// again.
Rival MakeRival(int index, const Role& role)
{
    const bool below = index < RivalCount / 2;
    // The lower half runs from 11,300 to 22,700 in steps of 600, the upper half from 24,300 to
    // 71,800 in steps of 2,500, so glory rises with the index throughout.
    const int64_t glory = below ? 11'300 + int64_t{index} * 600 : 24'300 + int64_t{index - RivalCount / 2} * 2'500;
    Rival rival;
    FightSide& side = rival.Public;
    side.UserId = std::to_string(FirstRivalId + index);
    side.Name = RivalNames[index];
    side.Kingdom = 1 + index % 5;
    side.Glory = glory;
    side.Warlord = KingdomInfo::Get(side.Kingdom).Leader;
    side.VipLevel = index % 4;
    side.Morale = 60 + index % 35;
    // Indices 3, 10, 17, 24, 31 and 38 share the sandbox guild. This is tested before the
    // multiples of 3, so 3 and 24 belong here; a rival that meets neither test has guild id 0.
    if (index % 7 == 3) {
        side.GuildId = SandboxGuildId;
        side.GuildName = SandboxGuildName;
        rival.GuildType = SandboxGuildType;
        rival.GuildFunc = GuildModel::FuncMember;
    } else if (index % 3 == 0) {
        // The id and the name come from the same remainder and so stay paired: index 6 gives id 4
        // and the third name.
        side.GuildId = 2 + index % 4;
        side.GuildName = OtherGuilds[index % 4];
        rival.GuildType = 1;
        rival.GuildFunc = GuildModel::FuncMember;
    }
    // Every sixth rival starts under a shield: index 7 keeps it for 3 hours and 17 minutes after
    // the role settled.
    if (index % 6 == 1)
        rival.ShieldEndsAt = role.SettledAt + (1 + index % 5) * Hour + 17 * Minute;

    const int bases = 3 + index % 4;
    const int mapId = KingdomInfo::Get(side.Kingdom).Map;
    const int level = 2 + index % 6;
    // Experience and power are left at 0 until the loop at the end, which derives them from the
    // level for all heroes at once.
    side.Heroes.push_back({side.Warlord, 30 + index % 10, 0, 0});
    for (int base = 0; base < bases; ++base) {
        // Every fifth castle leaves a base empty; some troops know the fire tactics.
        if (index % 5 == 2 && base == 1) {
            // The empty troop holds the place, since a position in Defence is the number of the
            // base.
            rival.Defence.push_back(std::vector<int>(PackTroopParams::COUNT));
            continue;
        }
        const int heroId = base == 0 ? side.Warlord : RivalHero(index, base);
        int tactic = HeroInfo::Get(heroId).ChienPhap;
        // These are the two tactics that the battle treats apart: an index and base that add up to
        // 4 give 22, a sum of 6 gives 24.
        if ((index + base) % 9 == 4)
            tactic = 22;
        else if ((index + base) % 11 == 6)
            tactic = 24;
        // Index 20 at base 0, with 24,300 glory, fields 180 + 220 + 60 = 460 soldiers.
        const int number = 180 + (index * 37 + base * 53) % 260 + static_cast<int>(glory / 400);
        rival.Defence.push_back(Troop(heroId, tactic, SoldierFor(mapId, base, index + base), number, level));
        // The warlord of base 0 is already in the list.
        if (base > 0)
            side.Heroes.push_back({heroId, 18 + (index + base * 3) % 22, 0, 0});
    }
    for (FightHero& hero : side.Heroes) {
        // Experience starts at exactly what the level requires. Power grows with level and id:
        // level 30 and id 12 give 900 + 4200 + 84 = 5184.
        hero.Exp = HeroExpInfo::Get(hero.Level).Exp;
        hero.Power = 900 + hero.Level * 140 + hero.Id * 7;
        hero.BirthYear = DataHelper::findCurYear(role.SettledAt) - HeroInfo::Get(hero.Id).Age;
        hero.Loyal = HeroInfo::Get(hero.Id).Loyal;
    }
    return rival;
}

// Leaves heroes and troops empty for the callers to add.
FightSide PlayerPublic(const Role& role)
{
    FightSide side;
    side.UserId = role.UserId;
    side.Name = role.Name;
    side.Kingdom = role.Kingdom;
    side.Glory = role.Amount(ResourceType::Glory);
    side.Warlord = role.Warlord;
    side.GuildId = role.GuildId;
    side.GuildName = role.GuildId > 0 ? SandboxGuildName : "";
    side.VipLevel = role.VipLevel;
    side.Morale = role.Morale;
    return side;
}

/// The player's own force of the past, made from its best heroes.
std::vector<FightTroop> PastForce(const Role& role, int mapId, int bases, int number)
{
    std::vector<FightTroop> troops;
    auto hero = role.Heroes.begin();
    // Takes the heroes in the order the role holds them, one for each base, so a role with fewer
    // heroes than bases gets a shorter force.
    for (int base = 0; base < bases && hero != role.Heroes.end(); ++base, ++hero) {
        const int soldier = SoldierFor(mapId, base, base);
        const int level = std::max(role.SoldierLevels[static_cast<size_t>(soldier)], 1);
        troops.push_back(WithStats(Troop(hero->first, HeroInfo::Get(hero->first).ChienPhap, soldier, number, level),
                                   BaseStats(soldier, level)));
    }
    return troops;
}

int NextId(Role& role)
{
    // Fights and scouts draw on the same counter, so no id is used for both; a fresh role starts
    // at 1.
    return ++role.Battles.Edit().LastId;
}

/// Stores a fight the player had before the sandbox met it.
void AddPast(Role& role, Fight fight, bool revengeTaken)
{
    // The id has to be set before Resolve, as it seeds the dice. Set afterwards, the script would
    // replay a different fight from the one whose outcome is stored.
    fight.Id = NextId(role);
    Resolve(fight);
    fight.RevengeTaken = revengeTaken;
    role.Battles.Edit().Fights[fight.Id] = std::move(fight);
}

void AddPastAttacksOnPlayer(Role& role)
{
    const Rival& winner = role.Battles->Rivals.at(22);
    const Rival& avenged = role.Battles->Rivals.at(24);
    for (const Rival* rival : {&winner, &avenged}) {
        Fight fight;
        fight.At = role.SettledAt - (rival == &winner ? 40 * Minute : 2 * Day);
        fight.MapId = KingdomInfo::Get(role.Kingdom).Map;
        fight.Attacker = RivalSide(*rival, {});
        // Twice the soldiers tilt these fights towards the attacker; the rival's own defence is
        // not touched, as this is the copy in the fight.
        for (size_t base = 0; base < fight.Attacker.Troops.size(); ++base)
            fight.Attacker.Troops[base][PackTroopParams::DEPLOYED_NUMBER] *= 2;
        std::vector<FightTroop> defence;
        for (int base = 0; base < role.Bases; ++base) {
            const auto found = role.Defence.find(base);
            // A base without a stored troop becomes an empty slot, so the later ones keep their
            // numbers.
            std::vector<int> troop = found == role.Defence.end() ? std::vector<int>{} : found->second;
            troop.resize(PackTroopParams::COUNT);
            const int soldier = troop[PackTroopParams::SOLDIER_ID];
            // The type serves as an index only when it is above 0; an empty slot ends up with
            // level 0 and zero stats.
            const int level = std::max(soldier > 0 ? role.SoldierLevels[static_cast<size_t>(soldier)] : 1, 1);
            troop[PackTroopParams::SOLDIER_LEVEL] = soldier > 0 ? level : 0;
            defence.push_back(WithStats(troop, soldier > 0 ? BaseStats(soldier, level) : Stats{}));
        }
        // The empty lists of damage and hit points make PlayerSide use the base stats.
        fight.Defender = PlayerSide(role, defence, {}, {});
        // The gain is taken off the present experience, so that before plus gain gives what the
        // hero has now. The role itself is not changed.
        for (const FightHero& hero : fight.Defender.Heroes)
            fight.DefenderReward.Heroes.push_back({hero.Id, 80, hero.Exp - 80});
        fight.AttackerReward.Resources = {{ResourceType::Gold, 3'200}, {ResourceType::Food, 2'100}};
        AddPast(role, std::move(fight), rival == &avenged);
    }
}

void AddPastCampaign(Role& role)
{
    // Looks for the first campaign with progress; a role without one gets no past campaign.
    const auto castle = std::ranges::find_if(role.Campaigns, [](const auto& entry) { return entry.second > 0; });
    if (castle == role.Campaigns.end())
        return;
    Fight fight;
    fight.Type = Fight::CampaignType;
    fight.At = role.SettledAt - 5 * Hour;
    fight.Defender = CampSide(castle->first, 0, role.SettledAt);
    // The same first camp that CampSide was given, so that the terrain suits its soldiers.
    fight.MapId = PveForceInfo::Get(CastleInfo::Get(castle->first).CampForces.at(0)).Map;
    fight.Attacker = PlayerPublic(role);
    fight.Attacker.Troops = PastForce(role, fight.MapId, role.Bases, 900);
    for (const FightTroop& troop : fight.Attacker.Troops) {
        // This lookup finds every hero, because PastForce took the ids from the same map.
        const Hero& hero = role.Heroes.at(troop[PackTroopParams::HERO_ID]);
        fight.Attacker.Heroes.push_back({troop[PackTroopParams::HERO_ID], hero.Level, hero.Exp, hero.Power(),
                                         hero.BirthYear, HeroInfo::Get(troop[PackTroopParams::HERO_ID]).Loyal});
        fight.AttackerReward.Heroes.push_back({troop[PackTroopParams::HERO_ID], 240, hero.Exp - 240});
    }
    fight.AttackerReward.Resources = {{ResourceType::Gold, 1'500}};
    AddPast(role, std::move(fight), false);
}

void AddPastScouts(Role& role)
{
    const Rival& scouted = role.Battles->Rivals.at(21);
    const Rival& scout = role.Battles->Rivals.at(12);
    const int mine = NextId(role);
    role.Battles.Edit().Scouts[mine] = {mine, role.SettledAt - 3 * Hour, scouted.Public.UserId, true,
                                        12,   ScoutText(scouted, 12)};
    // A scout sent by a rival is stored without a result.
    const int theirs = NextId(role);
    role.Battles.Edit().Scouts[theirs] = {theirs, role.SettledAt - 20 * Minute, scout.Public.UserId, false, 4, ""};
}

FBEncode ReportOf(const Fight& fight)
{
    FBEncode report = MapElement(fight.Id);
    report.addInt(0, fight.Id)
        .addString(1, fight.Attacker.UserId)
        .addString(2, fight.Attacker.Name)
        .addBoolean(3, fight.AttackerWon)
        .addLong(4, fight.At)
        .addString(5, fight.Defender.UserId)
        .addString(6, fight.Defender.Name)
        .addInt(7, fight.Type)
        .addBoolean(8, fight.RevengeTaken);
    return report;
}

} // namespace

const Rival* BattleRecords::FindRival(const std::string& userId) const
{
    const auto found = std::ranges::find_if(Rivals, [&](const Rival& rival) { return rival.Public.UserId == userId; });
    // Points into Rivals, so it must not be kept across a change to that list.
    return found == Rivals.end() ? nullptr : &*found;
}

// Meant to run once for a role: the rivals are appended, and a second run would double them.
void SetUpBattles(Role& role)
{
    role.Bases = StartingBases;
    // A troop that already stands at a base is kept; only bases without an entry get an empty one.
    for (int base = 0; base < role.Bases; ++base)
        role.Defence.try_emplace(base, std::vector<int>(PackTroopParams::COUNT));
    // A second troop stands behind the first; the other bases are left for the player to fill.
    std::vector<int>& second = role.Defence[1];
    // Filled only while no hero stands there, with the first hero who is not at base 0. When there
    // is no such hero the troop stays empty.
    if (second[PackTroopParams::HERO_ID] == 0) {
        const auto inUse = [&](int heroId) { return role.Defence[0][PackTroopParams::HERO_ID] == heroId; };
        const auto hero = std::ranges::find_if(role.Heroes, [&](const auto& entry) { return !inUse(entry.first); });
        if (hero != role.Heroes.end())
            second = Troop(hero->first, HeroInfo::Get(hero->first).ChienPhap, SoldierType::Archer, 300, 0);
    }
    // The rivals must come before the past, which picks them by position: 12, 21, 22 and 24. The
    // order of the calls below also decides the ids, and through them how the fights turn out.
    for (int index = 0; index < RivalCount; ++index)
        role.Battles.Edit().Rivals.push_back(MakeRival(index, role));
    AddPastAttacksOnPlayer(role);
    AddPastCampaign(role);
    AddPastScouts(role);
}

// Works on its own copy of the troops. The two lists are indexed by soldier type and may be empty;
// otherwise hitPoints must reach as far as damage, since only the size of damage is checked.
FightSide PlayerSide(const Role& role, std::vector<FightTroop> troops, const std::vector<int>& damage,
                     const std::vector<int>& hitPoints)
{
    FightSide side = PlayerPublic(role);
    for (FightTroop& troop : troops) {
        troop.resize(PackTroopParams::COUNT);
        const int soldier = troop[PackTroopParams::SOLDIER_ID];
        // The type is used as an index into the levels, so anything outside the known types gets
        // level 0 and no stats.
        const bool known = soldier > 0 && soldier <= SoldierTypeCount;
        const int level = known ? std::max(role.SoldierLevels[static_cast<size_t>(soldier)], 1) : 0;
        troop[PackTroopParams::SOLDIER_LEVEL] = level;
        // Clears what an earlier fight may have left in the troop.
        troop[PackTroopParams::REMAIN_NUMBER] = troop[PackTroopParams::BINH_PHAP_SUCCESS] = 0;
        Stats stats = known ? BaseStats(soldier, level) : Stats{};
        if (known && static_cast<size_t>(soldier) < damage.size())
            stats = {damage[static_cast<size_t>(soldier)], hitPoints[static_cast<size_t>(soldier)]};
        troop = WithStats(troop, stats);
        const int heroId = troop[PackTroopParams::HERO_ID];
        // Empty slots and heroes the role does not own add nothing to the list of heroes, while
        // their troops keep their slots.
        if (const auto hero = role.Heroes.find(heroId); hero != role.Heroes.end()) {
            side.Heroes.push_back({heroId, hero->second.Level, hero->second.Exp, hero->second.Power(),
                                   hero->second.BirthYear, HeroInfo::Get(heroId).Loyal});
        }
    }
    side.Troops = std::move(troops);
    return side;
}

FightSide RivalSide(const Rival& rival, const std::vector<std::vector<int>>& troops)
{
    FightSide side = rival.Public;
    // The public side lists all the rival's heroes; only those who lead a troop in this fight are
    // put back.
    side.Heroes.clear();
    // Without troops given, the rival fights with its defence.
    const auto& force = troops.empty() ? rival.Defence : troops;
    for (const std::vector<int>& troop : force) {
        const int soldier = troop.at(PackTroopParams::SOLDIER_ID);
        const int level = troop.at(PackTroopParams::SOLDIER_LEVEL);
        side.Troops.push_back(WithStats(troop, soldier > 0 ? BaseStats(soldier, level) : Stats{}));
        const int heroId = troop.at(PackTroopParams::HERO_ID);
        const auto hero = std::ranges::find(rival.Public.Heroes, heroId, &FightHero::Id);
        // A hero id that the rival does not have still leads its troop but is left out of the
        // list.
        if (heroId > 0 && hero != rival.Public.Heroes.end())
            side.Heroes.push_back(*hero);
    }
    return side;
}

FightSide CampSide(int castleId, int index, int64_t now)
{
    const CastleInfo& castle = CastleInfo::Get(castleId);
    // An index beyond the castle's camps throws here.
    const PveForceInfo& force = PveForceInfo::Get(castle.CampForces.at(static_cast<size_t>(index)));
    const KingdomInfo& holders = KingdomInfo::Get(CampKingdom);
    FightSide side;
    side.UserId = std::to_string(castleId);
    side.Name = force.Name;
    side.Kingdom = CampKingdom;
    side.Warlord = castle.CampNPC;
    side.Morale = 50;
    const int level = std::max(castle.CampSoldierLv, 1);
    for (size_t base = 0; base < force.Troops.size(); ++base) {
        // The camp's general leads base 0 and the kingdom's officers the others, wrapping round:
        // with five officers, base 4 has the one at index 4 and base 5 the one at index 0.
        const int heroId = base == 0 ? castle.CampNPC : holders.ThuocTuong.at(base % holders.ThuocTuong.size());
        const int soldier = SoldierFor(force.Map, static_cast<int>(base), castleId + static_cast<int>(base));
        side.Troops.push_back(
            WithStats(Troop(heroId, HeroInfo::Get(heroId).ChienPhap, soldier, force.Troops[base], level),
                      BaseStats(soldier, level)));
        // Officers repeat once the bases outnumber them, so each hero is listed once even when
        // leading several troops.
        if (std::ranges::find(side.Heroes, heroId, &FightHero::Id) == side.Heroes.end()) {
            // Soldiers of level 3 come with heroes of level 20.
            const int heroLevel = 8 + level * 4;
            const HeroInfo& info = HeroInfo::Get(heroId);
            side.Heroes.push_back({heroId, heroLevel, HeroExpInfo::Get(heroLevel).Exp,
                                   castle.NPCPower / static_cast<int>(force.Troops.size()),
                                   DataHelper::findCurYear(now) - info.Age, info.Loyal});
        }
    }
    return side;
}

int RivalMap(const Rival& rival)
{
    return KingdomInfo::Get(rival.Public.Kingdom).Map;
}

// Needs a side that Resolve has been through. Before that the remaining numbers are 0, and every
// soldier deployed would count as lost.
FightReward SettleFight(Role& role, const FightSide& side, bool won, int seed)
{
    FightReward reward;
    for (const FightTroop& troop : side.Troops) {
        const int soldier = troop.at(PackTroopParams::SOLDIER_ID);
        const int lost = troop.at(PackTroopParams::DEPLOYED_NUMBER) - troop.at(PackTroopParams::REMAIN_NUMBER);
        if (soldier > 0 && soldier <= SoldierTypeCount && lost > 0) {
            int64_t& held = role.Soldiers[static_cast<size_t>(soldier)];
            // The role may hold fewer soldiers than the fight cost, so the stock stops at 0.
            held = std::max<int64_t>(held - lost, 0);
        }
        const auto hero = role.Heroes.find(troop.at(PackTroopParams::HERO_ID));
        // Heroes without soldiers gain nothing, nor do those the role does not have.
        if (hero == role.Heroes.end() || troop.at(PackTroopParams::DEPLOYED_NUMBER) <= 0)
            continue;
        // Enough to climb a level now and then.
        Hero& fighter = hero->second;
        const HeroExpInfo* next = HeroExpInfo::Find(fighter.Level + 1);
        // At the top of the table there is no next level to measure by, so 500 stands in for the
        // gap.
        const int gap = next ? next->Exp - HeroExpInfo::Get(fighter.Level).Exp : 500;
        // With a gap of 1000 and seed 10, a win gives 550 + 30 = 580 and a defeat 250 + 30 = 280.
        const int gain = std::max(50, gap * (won ? 55 : 25) / 100 + (seed % 7) * 10);
        // Must come before the gain is added, as it records the experience from before the fight.
        reward.Heroes.push_back({hero->first, gain, fighter.Exp});
        fighter.Exp += gain;
        // One gain can lift a hero several levels; the first test stops the climb at the last
        // level of the table.
        while (HeroExpInfo::Find(fighter.Level + 1) && fighter.Exp >= HeroExpInfo::Get(fighter.Level + 1).Exp)
            ++fighter.Level;
    }
    if (won) {
        // The remainder is taken before the multiplication: seed 10 gives 2,000 + 1 * 150 = 2,150
        // gold and 1,200 food.
        reward.Resources = {{ResourceType::Gold, 2'000 + seed % 9 * 150},
                            {ResourceType::Food, 1'200 + seed % 5 * 200},
                            {ResourceType::Glory, 120}};
        // The spoils reach the role through Grant; the list in the reward is what the script
        // shows.
        Rewards grant;
        for (const auto& [type, amount] : reward.Resources)
            grant.push_back({RewardKind::Resource, type, amount});
        Grant(role, grant);
    }
    return reward;
}

void TakeCastle(Role& role, int castleId)
{
    const CastleInfo& info = CastleInfo::Get(castleId);
    Castle castle;
    castle.Popularity = 50;
    for (const int type : info.Buildings)
        castle.Buildings[type].Level = 1;
    // The order must match that of LandDetail, whose values go to these buildings by position.
    const std::array landOrder{BuildingType::Farm, BuildingType::Workshop, BuildingType::House,
                               BuildingType::TrainingGroup};
    // Indexing adds a building that the castle does not list, so all four get an entry; land that
    // is not given counts as 0.
    for (size_t i = 0; i < landOrder.size(); ++i)
        castle.Buildings[landOrder[i]].Land = i < info.LandDetail.size() ? info.LandDetail[i] : 0;
    // A castle that the role already holds stays as it is, buildings and popularity included.
    role.Castles.try_emplace(castleId, castle);
    // Opens the way to the neighbours that are not held yet. Campaigns already under way keep
    // their progress.
    for (const int neighbour : info.Neighbor) {
        if (!role.Castles.contains(neighbour))
            role.Campaigns.try_emplace(neighbour, 0);
    }
}

std::string ScoutText(const Rival& rival, int level)
{
    using nlohmann::json;
    json result = json::object();
    const int64_t glory = rival.Public.Glory;
    // Kinds 1 to 8 are the stock of the castle, 9 to 14 its heroes and troops, told in more detail as the level rises.
    const std::array<int64_t, 8> stock{glory * 4,  glory * 3,  glory / 9,  glory / 20,
                                       glory / 25, glory / 30, glory / 40, glory / 50};
    // Each level adds a kind: level 12 gives the eight stocks, the hero ids, their powers and the
    // rows of kinds 11 and 12. A level of 0 leaves the object empty.
    for (int kind = 1; kind <= std::min(level, 8); ++kind)
        result[std::to_string(kind)] = stock[static_cast<size_t>(kind - 1)];
    json heroes = json::array(), powers = json::array(), rows = json::array();
    for (const FightHero& hero : rival.Public.Heroes) {
        heroes.push_back(hero.Id);
        powers.push_back(json::array({hero.Id, hero.Power}));
    }
    if (level >= 9)
        result["9"] = heroes;
    if (level >= 10)
        result["10"] = powers;
    // Each kind repeats the rows of the one before with one more value: base, hero and power in
    // 11, then the soldier type, the soldiers' level and their number.
    for (int kind = 11; kind <= std::min(level, 14); ++kind) {
        json kindRows = json::array();
        for (size_t base = 0; base < rival.Defence.size(); ++base) {
            const std::vector<int>& troop = rival.Defence[base];
            const int heroId = troop[PackTroopParams::HERO_ID];
            // Empty bases are left out, which is why each row carries its base.
            if (heroId <= 0)
                continue;
            const auto hero = std::ranges::find(rival.Public.Heroes, heroId, &FightHero::Id);
            json row =
                json::array({static_cast<int>(base), heroId, hero == rival.Public.Heroes.end() ? 0 : hero->Power});
            if (kind >= 12)
                row.push_back(troop[PackTroopParams::SOLDIER_ID]);
            if (kind >= 13)
                row.push_back(troop[PackTroopParams::SOLDIER_LEVEL]);
            // The number is rounded down to tens: 457 is told as 450.
            if (kind >= 14)
                row.push_back(troop[PackTroopParams::DEPLOYED_NUMBER] / 10 * 10);
            kindRows.push_back(row);
        }
        result[std::to_string(kind)] = kindRows;
    }
    return result.dump();
}

FBEncode RivalIndex(const Rival& rival)
{
    FBEncode index = IndexOf(rival.Public);
    // Adds to the keys that IndexOf writes; 12, 13 and 21 are free there.
    index.addLong(12, rival.ShieldEndsAt).addInt(13, rival.GuildType).addInt(21, rival.GuildFunc);
    return index;
}

FBEncode& AddBattleRecords(FBEncode& element, const Role& role)
{
    std::vector<FBEncode> reports, scouts;
    // Both maps are ordered by id, so the records go out in the order in which their ids were
    // given.
    for (const auto& [id, fight] : role.Battles->Fights)
        reports.push_back(ReportOf(fight));
    for (const auto& [id, scout] : role.Battles->Scouts) {
        // A scout whose rival is not on the ladder is still listed, with an empty element in the
        // rival's place.
        const Rival* rival = role.Battles->FindRival(scout.RivalId);
        scouts.push_back(MapElement(id)
                             .addLong(0, scout.At)
                             .addInt(1, id)
                             .addObject(2, rival ? RivalIndex(*rival) : FBEncode())
                             .addString(3, scout.Result)
                             .addBoolean(4, scout.IsMine)
                             .addInt(5, scout.Level));
    }
    return element.addArrayObject(5, reports).addArrayObject(8, scouts);
}

} // namespace velmor::sandbox
