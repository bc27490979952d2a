/*
 * Builds a complete mid-game role in memory, and can turn it back into one that has the tutorial
 * ahead of it. StartingKingdom runs the helpers in sequence on one Role, and later steps read what
 * earlier ones left: the bags need the warlord, the quest counts need the castles and heroes, and
 * the war rooms need the war maps and the defence. The chosen hero ids are shared too, and their
 * order decides levels, posts and troops. All times derive from the `now` passed in, which is kept
 * as SettledAt.
 */
#include "sandbox/world/StartingKingdom.h"
#include "sandbox/world/WarMapWorld.h"

#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResearchEffect.h"
#include "data/ids/RewardKind.h"
#include "data/lookups/Calendar.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "sandbox/world/BattleWorld.h"
#include "sandbox/world/Calendar.h"
#include "sandbox/world/EquipmentSamples.h"
#include "sandbox/world/HeroDetailCases.h"
#include "sandbox/world/HeroLearning.h"
#include "sandbox/world/HeroRoster.h"
#include "sandbox/world/JackpotWorld.h"
#include "sandbox/world/MailWorld.h"
#include "sandbox/world/MarketWorld.h"
#include "sandbox/world/Progress.h"
#include "sandbox/world/Quests.h"
#include "sandbox/world/RecruitWorld.h"
#include "sandbox/world/SaleOffEventWorld.h"
#include "sandbox/world/SaleOffWorld.h"
#include "sandbox/world/SampleBags.h"
#include "sandbox/world/SampleSeals.h"
#include "sandbox/world/ShopWorld.h"
#include "sandbox/world/SocialWorld.h"
#include "sandbox/world/Treasury.h"
#include "state/models/battle/PackTroopParams.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "state/rules/castles/Capacities.h"
#include "state/rules/castles/Production.h"

namespace velmor::sandbox {

namespace {

using Calendar::Day;
using Calendar::Hour;
using Calendar::Minute;

constexpr int StartingLevel = 7;
/// The tutorials that screens play the first time they open, by their first step.
constexpr std::array ScreenTutorials{20, 26, 36, 45, 101};

struct CastlePlan {
    int HallLevel;
    int Popularity;
    int Support;
};

void FillTreasury(Role& role)
{
    // Replaces the whole stock, so whatever an earlier step had put there would be lost.
    role.Stock = {{ResourceType::Gold, 128'400}, {ResourceType::Food, 96'250},   {ResourceType::Cash, 2'500},
                  {ResourceType::Turn, 420},     {ResourceType::Peasant, 5'200}, {ResourceType::Shield, 1'800},
                  {ResourceType::Bow, 1'500},    {ResourceType::Elephant, 240},  {ResourceType::Horse, 620},
                  {ResourceType::Ship, 90},      {ResourceType::ArenaCoin, 350}, {ResourceType::GuildCoin, 800}};
    Grant(role, {{RewardKind::Resource, ResourceType::Glory, 23'500}});
}

// Needs the building levels to be set already, since the population and the workers both follow
// from level and land. The houses are filled to 90 percent, and the people are then shared out
// among the workplaces.
void SettlePeople(Castle& castle, const CastleInfo& info)
{
    constexpr int FilledPercent = 90;
    // The order of the castle table's LandDetail entries; a different order here would give a
    // building another one's land.
    const std::array landOrder{BuildingType::Farm, BuildingType::Workshop, BuildingType::House,
                               BuildingType::TrainingGroup};
    for (size_t i = 0; i < landOrder.size(); ++i)
        castle.Buildings[landOrder[i]].Land = info.LandDetail.at(i);

    const Building& house = castle.Buildings[BuildingType::House];
    castle.Population = DataHelper::HousePop(house.Level, house.Land) * FilledPercent / 100;
    int64_t idle = castle.Population;
    // Each call takes its workers out of `idle`, so the order of the calls is the order of
    // priority. With 1,000 people and needs of 300, 200 and 800, the workshop gets 300, the
    // training group 200, and the farm min(500, 720) = 500.
    const auto employ = [&](BuildingType type, int64_t (*needed)(int, int64_t), int percent) {
        Building& building = castle.Buildings[type];
        building.Workers = std::min(idle, needed(building.Level, building.Land) * percent / 100);
        idle -= building.Workers;
    };
    employ(BuildingType::Workshop, DataHelper::WorkshopWorkers, 100);
    employ(BuildingType::TrainingGroup, DataHelper::TrainingGroupWorkers, 100);
    employ(BuildingType::Farm, DataHelper::FarmWorkers, FilledPercent);
}

void AddCastle(Role& role, int castleId, const CastlePlan& plan)
{
    const CastleInfo& info = CastleInfo::Get(castleId);
    Castle castle;
    castle.Popularity = plan.Popularity;
    castle.Support = plan.Support;
    // Every building stays below the hall, and so can be upgraded.
    for (const int type : info.Buildings)
        castle.Buildings[type].Level = plan.HallLevel - (type <= BuildingType::Warehouse ? 1 : 2 + type % 2);
    // Set after the loop, which would lower the hall as well if the castle's list names it. With a
    // hall of 7, types up to Warehouse get 6, and later ones 5 if even or 4 if odd. A hall of 4
    // gives 3, 2 and 1, so a lower hall would bring some buildings to 0.
    castle.Buildings[BuildingType::Headquarters].Level = plan.HallLevel;
    SettlePeople(castle, info);
    // An id that is already present keeps its first castle; the new one is dropped.
    role.Castles.try_emplace(castleId, castle);
}

void AddCastles(Role& role, const KingdomInfo& kingdom)
{
    AddCastle(role, kingdom.Capital, {.HallLevel = 7, .Popularity = 92, .Support = 600});
    AddCastle(role, kingdom.TutorCastle, {.HallLevel = 5, .Popularity = 100, .Support = 0});
    AddCastle(role, kingdom.TutorCastle2, {.HallLevel = 4, .Popularity = 68, .Support = 0});
    role.GetBuilding(kingdom.TutorCastle, BuildingType::Workshop).UpgradeEndsAt = role.SettledAt + 42 * Minute;

    // Runs once all the castles are in, or a castle added later could be listed as a campaign
    // against the player's own land.
    for (const auto& [id, castle] : role.Castles) {
        for (const int neighbour : CastleInfo::Get(id).Neighbor) {
            if (!role.Castles.contains(neighbour))
                role.Campaigns[neighbour] = 0;
        }
    }
    // A single campaign starts at 1 and the others stay at 0.
    if (!role.Campaigns.empty())
        role.Campaigns.begin()->second = 1;
}

/// The leader, the kingdom's own heroes, and then one in four of the others.
std::vector<int> ChooseHeroes(const KingdomInfo& kingdom)
{
    // Limits only the heroes drawn from other kingdoms. The leader and the kingdom's own heroes
    // are all taken, even if they are more than twelve.
    constexpr size_t HeroCount = 12;
    std::vector<int> ids{kingdom.Leader};
    ids.insert(ids.end(), kingdom.ThuocTuong.begin(), kingdom.ThuocTuong.end());
    for (const HeroInfo& hero : HeroInfo::All()) {
        const bool excluded = std::ranges::count(kingdom.ExcludeHeroes, hero.id) > 0;
        // Takes ids such as 2, 6 and 10. Heroes of this kingdom are passed over, as its own were
        // added above.
        if (ids.size() < HeroCount && hero.Kingdom != kingdom.id && !excluded && hero.id % 4 == 2)
            ids.push_back(hero.id);
    }
    return ids;
}

// Levels fall by two along the list: 32, 30, 28 and so on, with the twelfth hero at 10 and none
// below 1.
void AddHeroes(Role& role, const KingdomInfo& kingdom, const std::vector<int>& ids)
{
    int level = 32;
    for (const int id : ids) {
        Hero& hero = role.Heroes[id];
        hero.Level = level;
        // Halfway between the two table entries: with 1,000 and 1,400 the hero has 1,200. The
        // table needs an entry for the level above as well.
        hero.Exp = (HeroExpInfo::Get(level).Exp + HeroExpInfo::Get(level + 1).Exp) / 2;
        // Chosen so that the hero has the table's age in the game year of the role's start.
        hero.BirthYear = DataHelper::findCurYear(role.SettledAt) - HeroInfo::Get(id).Age;
        level = std::max(level - 2, 1);
    }
    role.Warlord = kingdom.Leader;

    // A post has the number of its building.
    const std::array posts{BuildingType::Headquarters, BuildingType::Workshop, BuildingType::Barracks,
                           BuildingType::Academy};
    int proficiency = 100;
    // The first four heroes get posts in the capital, with proficiency 100, 85, 70 and 55. With
    // fewer heroes, the last posts stay empty.
    for (size_t i = 0; i < std::min(posts.size(), ids.size()); ++i, proficiency -= 15)
        role.Heroes[ids[i]].Holds = {posts[i], kingdom.Capital, proficiency};
}

void FillBags(Role& role)
{
    constexpr int Qualities = 4;
    for (const ItemInfo& item : ItemInfo::All()) {
        const bool isSpeedUp = item.UseHandler == 0 && !item.Params.empty();
        // Amounts run from 3 to 9 by id: item 12 gets 3 + 12 % 7 = 8.
        if (isSpeedUp || (item.Visible > 0 && item.id % 3 == 0))
            role.Items[item.id] = 3 + item.id % 7;
    }
    // Comes after the loop, so that this amount replaces any that the loop gave.
    role.Items[ItemId::HoaCuong] = 640;
    for (const GemInfo& gem : GemInfo::All()) {
        if (gem.id % 5 == 1)
            role.Gems[gem.id] = 4;
    }

    // Needs the warlord to be set, so AddHeroes has to run first.
    std::map<int, Piece>& worn = role.Heroes[role.Warlord].Worn;
    for (const ClothesInfo& clothes : ClothesInfo::All()) {
        if (clothes.Type == EquipmentType::Seal)
            continue;
        // The first clothes of each type in table order are worn; later ones of that type go to
        // the bag if their id is odd. Their quality follows the last piece id and stays within 1
        // to 4: after piece 6 it is 1 + 6 % 4 = 3.
        if (!worn.contains(clothes.Type))
            worn[clothes.Type] = MakePiece(++role.LastPieceId, clothes.id, 2, 12, 1);
        else if (clothes.id % 2 == 1)
            Grant(role, {{RewardKind::Equipment, clothes.id, 1 + role.LastPieceId % Qualities, clothes.id % 9, 0}});
    }
}

/// The next level of a position, when what it builds on is researched.
const ResearchInfo* NextResearch(const Role& role, const ResearchPosInfo& position)
{
    const auto isDone = [&](int id) { return role.Researched.contains(id); };
    // A position counts as started once its first level is researched.
    const auto isStarted = [&](int posId) { return isDone(ResearchPosInfo::Get(posId).Child.at(0)); };
    // Children are taken in order, so the first one not yet researched is the next level. A
    // position with all its levels done has none.
    const auto next = std::ranges::find_if_not(position.Child, isDone);
    if (next == position.Child.end())
        return nullptr;
    // One started position from the list is enough, and an empty list asks for nothing.
    if (!position.NeedAtleastOne.empty() && std::ranges::none_of(position.NeedAtleastOne, isStarted))
        return nullptr;
    const ResearchInfo& research = ResearchInfo::Get(*next);
    // A requirement of 0 means that no other research is needed.
    return research.RequireOtherResearch == 0 || isDone(research.RequireOtherResearch) ? &research : nullptr;
}

/// Whatever small buildings allow, but for the navy, which is left for the player to unlock.
bool IsKnownFromTheStart(const ResearchInfo& research)
{
    constexpr int SmallBuilding = 3;
    // The second effect value is compared with a soldier type only for effects numbered up to
    // SoldierLevel; in later effects the same number doesn't mark the navy.
    const bool isNavy =
        research.Effect.at(0) <= ResearchEffect::SoldierLevel && research.Effect.at(1) == SoldierType::Navy;
    // Research that lists no building levels passes as well.
    return !isNavy &&
           std::ranges::all_of(research.RequireBuildingLevels, [](int level) { return level <= SmallBuilding; });
}

void AddResearch(Role& role)
{
    // Both ends are included, and each number between them is locked, so the range follows the
    // order of the enumeration.
    for (int feature = static_cast<int>(GameFeature::EquipmentLevel);
         feature <= static_cast<int>(GameFeature::LimitBreak); ++feature)
        role.LockedFeatures.insert(feature);
    role.SoldierLevels[SoldierType::Peasant] = 1;

    const ResearchInfo* left = nullptr;
    // Finishing one research can open another at a position already visited, so the passes repeat
    // until one adds nothing. SIZE_MAX only makes sure that the first pass runs.
    for (size_t known = SIZE_MAX; known != role.Researched.size();) {
        known = role.Researched.size();
        for (const ResearchPosInfo& position : ResearchPosInfo::All()) {
            const ResearchInfo* next = NextResearch(role, position);
            if (next && IsKnownFromTheStart(*next))
                FinishResearch(role, next->id);
            else if (next && next->Effect.at(0) == ResearchEffect::WarehouseCapacity)
                left = next;
        }
    }
    role.ResearchSlots = 2;
    // This one is under way from the role's start and takes its full time.
    if (left)
        role.ResearchEndsAt[left->id] = role.SettledAt + left->Seconds;
}

void RaiseArmy(Role& role, const std::vector<int>& heroIds)
{
    constexpr int TroopSize = 300;
    role.Soldiers = {0, 0, 3'400, 2'150, 180, 760, 0};
    role.Morale = 78;
    // Fills two bases at most, from the first heroes in the list. StartingKingdom later reads base
    // 0, so the role must have at least one base.
    for (int base = 0; base < std::min(role.Bases, 2); ++base) {
        const int heroId = heroIds.at(static_cast<size_t>(base));
        // Every slot starts at 0, so those not set below stay 0.
        std::vector<int> troop(PackTroopParams::COUNT);
        troop[PackTroopParams::HERO_ID] = heroId;
        troop[PackTroopParams::CHIENPHAP_ID] = HeroInfo::Get(heroId).ChienPhap;
        // Base 0 gets infantry and base 1 the soldier type numbered after it.
        troop[PackTroopParams::SOLDIER_ID] = SoldierType::Infantry + base;
        troop[PackTroopParams::DEPLOYED_NUMBER] = TroopSize;
        role.Defence[base] = troop;
    }
}

void BeginQuests(Role& role)
{
    role.Deeds[static_cast<int>(Deed::Build)] = 46;
    role.Deeds[static_cast<int>(Deed::Recruit)] = 1'850;
    // Counted from the role itself, so castles and heroes must be in place before this runs.
    role.Deeds[static_cast<int>(Deed::Conquer)] = static_cast<int>(role.Castles.size());
    role.Deeds[static_cast<int>(Deed::GainHero)] = static_cast<int>(role.Heroes.size());
    for (int line = QuestLineId::Main; line <= QuestLineId::GuildTimeLimited; ++line)
        BeginQuestLine(role, line);
    BeginDailyQuests(role);

    // The main quests that such a kingdom has behind it count as claimed, but for the last of the first group's.
    for (auto& [group, questId] : role.Quests[QuestLineId::Main]) {
        // If quests 1 to 3 of a chain are done and 4 is not, group 1 stops at 3, which is done and
        // can still be claimed, while any other group moves on to 4. In group 1 a done quest with
        // no successor also stays.
        const auto claimed = [&](int id) {
            const int next = QuestInfo::Get(id).Next;
            return IsQuestDone(role, id) && (group != 1 || (next > 0 && IsQuestDone(role, next)));
        };
        // A chain done to its end leaves the group at 0, and the test for that comes first so that
        // quest 0 is never looked up.
        while (questId > 0 && claimed(questId))
            questId = QuestInfo::Get(questId).Next;
    }
    // Five of the day's quests are done, none of them claimed.
    constexpr int WonBattles = 9;
    role.DeedsToday = {{static_cast<int>(Deed::Recruit), 50},
                       {static_cast<int>(Deed::GainHero), 1},
                       {static_cast<int>(Deed::ExploreLand), 50},
                       {static_cast<int>(Deed::AssignWorkers), 1},
                       {WonBattles, 1}};
    // Without chapters there is no first entry to read, and the role keeps its default chapter.
    if (ChapterQuestLineInfo::Count() > 0) {
        role.Chapter = (*ChapterQuestLineInfo::All().begin()).id;
        BeginQuestLine(role, role.Chapter);
    }
}

// Marks the main tutorial and each listed screen's with the same final step; BeginTutorial undoes
// all of it.
void FinishTutorials(Role& role)
{
    role.TutorialStep = IndexModel::FinishedTutorialStep;
    role.GotTutorialReward = true;
    for (const int tutorialId : ScreenTutorials)
        role.ContextTutorials[tutorialId] = IndexModel::FinishedTutorialStep;
}

} // namespace

Role StartingKingdom(const std::string& userId, const std::string& name, int kingdomId, int64_t now,
                     const ArenaPace& arenaPace)
{
    Role role;
    role.UserId = userId;
    role.Name = name;
    role.Kingdom = kingdomId;
    role.SettledAt = role.TurnsSettledAt = now;
    FinishTutorials(role);
    role.GuildId = SandboxGuildId;
    role.Guild = StartingGuild(now);
    role.Arena = StartingArena(now, arenaPace);
    role.WarPanels = StartingWarPanels();
    // A ruler of the rank that the arena's lower seasons take, as a player who reaches the wars is.
    role.Level = StartingLevel;
    role.VipLevel = 2;
    role.VipEndsAt = now + 7 * Day;
    role.ShieldEndsAt = now + 8 * Hour;
    role.FreeSkipMinutes = 5;

    const KingdomInfo& kingdom = KingdomInfo::Get(kingdomId);
    // Passed to both AddHeroes and RaiseArmy, so that the troops are led by heroes the role has.
    const std::vector<int> heroIds = ChooseHeroes(kingdom);
    FillTreasury(role);
    AddCastles(role, kingdom);
    AddHeroes(role, kingdom, heroIds);
    FillBags(role);
    GiveHeroTraining(role);
    StockBags(role);
    StockSeals(role);
    OpenRecruiting(role);
    AddEquipmentSamples(role);
    AddResearch(role);
    RaiseArmy(role, heroIds);
    BeginQuests(role);
    SendStartingMail(role);
    AddRosterCases(role);
    AddHeroDetailCases(role);
    RefreshHeroes(role);
    SetUpBattles(role);
    role.Wars.Edit() = StartingWarMaps(SandboxGuildId, now, role.Name);
    // The war maps start with the merit that the panels already show as their peak, so the panels
    // have to be set up before this.
    role.Wars.Edit().Guild.Player.PeakCongHuan = role.WarPanels.GuildWar.Merit;
    role.Wars.Edit().DovavOzu.Player.PeakCongHuan = role.WarPanels.DovavOzu.Merit;
    // Built from the guild's war map, so it follows the maps' setup; the sandbox guild has to be
    // on the board.
    role.WarRooms = StartingWarRooms(*FindBoardGuild(SandboxGuildId), role.Wars->Guild);
    // One base of the guild war's force stands ready; the DovavOzu force is still to be set up.
    role.WarRooms.GuildWarForce[0] = role.Defence.at(0);
    for (const int warItem : {65, 66, 67, 68})
        role.Items[warItem] += 3;
    SetUpShop(role);
    RotateSaleOffs(role, now);
    SetUpMarket(role);
    SetUpJackpots(role);
    SetUpSaleOffEvents(role);
    SetUpSeasonalEvents(role, now);
    SetUpRelations(role, now);
    role.Siege = StartingSiege(now);
    // The player's room is the siege's session, so the siege is made first.
    role.CoLoa = StartingSiegePlayer(role.Siege.SessionId);
    return role;
}

// Expects a role that already has its kingdom and castles. Apart from the tutorial state and the
// released castle, everything stays as it was.
void BeginTutorial(Role& role)
{
    role.TutorialStep = 0;
    role.GotTutorialReward = false;
    role.ContextTutorials.clear();
    ReleaseCastle(role, KingdomInfo::Get(role.Kingdom).TutorCastle);
}

void ReleaseCastle(Role& role, int castleId)
{
    role.Castles.erase(castleId);
    for (auto& [id, hero] : role.Heroes) {
        // Post and work are checked separately, since a hero may have either one at this castle.
        // Clearing both keeps heroes from pointing to a castle the role no longer has.
        if (hero.Holds.Castle == castleId)
            hero.Holds = {};
        if (hero.Does.Castle == castleId)
            hero.Does = {};
    }
    // Resets the campaign to 0 if there was one, and otherwise opens it.
    role.Campaigns[castleId] = 0;
}

} // namespace velmor::sandbox
