/*
 * Follows the ids stored in the sample realm's tables and reports those that lead to no row. Most
 * tests walk one area, such as heroes or quests, and pass each id column to the shared macros,
 * which name the cell in the failure. Helpers cover what a plain id check cannot: rewards, whose
 * meaning depends on their first number, and links that must agree from both ends. Later tests
 * check texts, the characters that chat supports, and the fixed row ids that the client uses.
 * Plain checks continue after a failure, while fatal ones guard the reads by position that follow
 * them.
 */
#include "RealmChecks.h"

#include "base/Strings.h"
#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/ids/ResearchEffect.h"
#include "data/ids/RewardKind.h"
#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/PveForceInfo.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/battle/TerrainInfo.h"
#include "data/tables/buildings/BuildingHelpInfo.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/tables/equipment/ClothesLevelInfo.h"
#include "data/tables/equipment/ClothesSetInfo.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/DacCheLevelInfo.h"
#include "data/tables/equipment/MinimumPriceByLevel.h"
#include "data/tables/equipment/MinimumPriceBySocket.h"
#include "data/tables/equipment/QualityInfo.h"
#include "data/tables/events/CommomGiftInfo.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/events/EventRewardInfo.h"
#include "data/tables/events/PayMilestoneEventInfo.h"
#include "data/tables/events/ShopSealEventInfo.h"
#include "data/tables/events/TFlowerTimeLineReward.h"
#include "data/tables/guide/GuideGroupInfo.h"
#include "data/tables/guide/GuideTabInfo.h"
#include "data/tables/guide/NewBieQuestStepInfo.h"
#include "data/tables/guide/TutorialTestInfo.h"
#include "data/tables/guild/GuildFuncInfo.h"
#include "data/tables/guild/LMResearchInfo.h"
#include "data/tables/guild/LMShopInfo.h"
#include "data/tables/guild/TeacherGiftInfo.h"
#include "data/tables/heroes/AgeInfo.h"
#include "data/tables/heroes/AttibuteInfo.h"
#include "data/tables/heroes/CPDifficultInfo.h"
#include "data/tables/heroes/ChangeSkillGroupInfo.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/GeneralTitleInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/HeroStoryInfo.h"
#include "data/tables/heroes/LienHopInfo.h"
#include "data/tables/heroes/LienKetInfo.h"
#include "data/tables/heroes/RebornDetailInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroInfo.h"
#include "data/tables/items/GemInfo.h"
#include "data/tables/items/GemSocketInfo.h"
#include "data/tables/items/ItemInfo.h"
#include "data/tables/quests/ChapterQuestInfo.h"
#include "data/tables/quests/ChapterQuestLineInfo.h"
#include "data/tables/quests/QuestInfo.h"
#include "data/tables/quests/QuestLineInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/research/ResearchTypeInfo.h"
#include "data/tables/seals/SealEnchantInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/seals/SealExtraRowInfo.h"
#include "data/tables/seals/SealQualityInfo.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "data/tables/shop/ShopInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "data/tables/war/LMCBonusRewardInfo.h"
#include "data/tables/war/LMCBossRewardInfo.h"
#include "data/tables/war/LMCLogInfo.h"
#include "data/tables/war/LMCShopInfo.h"
#include "data/tables/war/LMCTitleInfo.h"
#include "data/tables/war/TDCBossRewardInfo.h"
#include "data/tables/war/TileInfo.h"
#include "data/tables/war/TileTypeInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/CastleSpecialResourceInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/ResourceTypeInfo.h"
#include "data/tables/world/SeasonInfo.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"

#include <algorithm>
#include <numeric>
#include <set>
#include <tuple>

namespace velmor {
namespace {

using RealmReferences = RealmTest;

// The guild's research tree holds levels 0 to 15 of types 1 to 19.
constexpr int GuildResearchTypes = 19;
constexpr int MaxGuildResearchLevel = 15;

// A reward is a kind, an id and an amount. The kind decides in which table the id is looked up, so
// the same number can mean an item in one reward and a hero in another.
void ExpectReward(const IntArray& reward, const std::string& origin)
{
    // Fatal, since the three positions are read below. It leaves just this function; the caller
    // goes on with its next reward.
    ASSERT_GE(reward.size(), 3u) << origin;
    EXPECT_GT(reward[2], 0) << origin;
    switch (reward[0]) {
    case RewardKind::Resource:
        return ExpectRows<ResourceTypeInfo>(reward[1], origin);
    case RewardKind::Item:
        return ExpectRows<ItemInfo>(reward[1], origin);
    case RewardKind::Gem:
        return ExpectRows<GemInfo>(reward[1], origin);
    case RewardKind::Hero:
        return ExpectRows<HeroInfo>(reward[1], origin);
    // This kind has no row to follow, so its id is not checked.
    case RewardKind::RandomSeal:
        return;
    // Equipment uses five numbers, and the third and fourth are ids of a quality and a level.
    // {kind, 12, 3, 10, ...} therefore needs piece 12, quality 3 and level 10 to exist.
    case RewardKind::Equipment:
        ASSERT_EQ(reward.size(), 5u) << origin;
        ExpectRows<ClothesInfo>(reward[1], origin);
        ExpectRows<QualityInfo>(reward[2], origin);
        return ExpectRows<ClothesLevelInfo>(reward[3], origin);
    default:
        ADD_FAILURE() << origin << " has the unknown kind " << reward[0];
    }
}

// Checks a list of rewards. An empty list counts as a failure, because the loop alone would accept
// it in silence.
void ExpectReward(const RewardRows& rewards, const std::string& origin)
{
    EXPECT_FALSE(rewards.empty()) << origin;
    for (const IntArray& reward : rewards)
        ExpectReward(reward, origin);
}

// Runs the check over the Reward column of several tables. The overload is chosen by the type of
// that column, so a table may hold one reward or a list of them.
template <class... Tables>
void ExpectRewardColumns()
{
    const auto check = [](const auto& rows) {
        for (const auto& row : rows)
            ExpectReward(row.Reward, Origin(row, "Reward"));
    };
    (check(Tables::All()), ...);
}

// Checks the target named by a research effect, whose first number selects the table. Kinds that
// are not listed need two numbers but have no row to look up.
void ExpectEffectTargets(const ResearchInfo& research)
{
    const std::string origin = Origin(research, "Effect");
    const IntArray& effect = research.Effect;
    ASSERT_GE(effect.size(), 2u) << origin;
    switch (effect[0]) {
    case ResearchEffect::SoldierDamage:
    case ResearchEffect::SoldierHitPoints:
    case ResearchEffect::SoldierLevel:
        // Effects on soldiers carry a value after the soldier type, hence three numbers.
        ASSERT_EQ(effect.size(), 3u) << origin;
        ExpectRows<SoldierInfo>(effect[1], origin);
        break;
    case ResearchEffect::GeneralTitle:
        ExpectRows<GeneralTitleInfo>(effect[1], origin);
        break;
    }
}

bool Holds(const IntArray& ids, int id)
{
    return std::ranges::find(ids, id) != ids.end();
}

// Checks membership from both ends: a hero is in a group's list exactly when the hero's own column
// names that group. If a hero names group 2, list 2 must hold the hero and the other lists must
// not. The member pointer selects the column, so one function serves both kinds of group.
template <class Group>
void ExpectMembersAgree(int HeroInfo::*groupOfHero)
{
    for (const Group& group : Group::All()) {
        EXPECT_REFERS(group, heroes, HeroInfo);
        for (const HeroInfo& hero : HeroInfo::All())
            EXPECT_EQ(Holds(group.heroes, hero.id), hero.*groupOfHero == group.id) << hero.Name << ", " << group.Name;
    }
}

TEST_F(RealmReferences, KingdomsAndCastles)
{
    for (const KingdomInfo& kingdom : KingdomInfo::All()) {
        EXPECT_REFERS(kingdom, Capital, CastleInfo);
        EXPECT_REFERS(kingdom, TutorCastle, CastleInfo);
        EXPECT_REFERS(kingdom, TutorCastle2, CastleInfo);
        EXPECT_REFERS(kingdom, Leader, HeroInfo);
        EXPECT_REFERS(kingdom, ThuocTuong, HeroInfo);
        EXPECT_REFERS(kingdom, ExcludeHeroes, HeroInfo);
        EXPECT_REFERS(kingdom, TutorRecruit, HeroInfo);
        EXPECT_REFERS(kingdom, Map, MapInfo);
        // Bonus ids and values are matched by position, so a shorter value list would leave ids
        // without an effect.
        EXPECT_EQ(kingdom.BonusIds.size(), kingdom.BonusValues.size()) << kingdom.Name;
        // Fatal, because the next line reads the first entry. Only that one is an id; the second
        // is the size of the bonus.
        ASSERT_EQ(kingdom.SoldierBonus.size(), 2u) << kingdom.Name;
        EXPECT_REFERS(kingdom, SoldierBonus[0], SoldierInfo);
    }
    for (const CastleInfo& castle : CastleInfo::All()) {
        EXPECT_EQ(castle.Type, castle.id) << "the map takes a slot's name from the row of its type";
        EXPECT_REFERS(castle, Neighbor, CastleInfo);
        EXPECT_REFERS(castle, CampForces, PveForceInfo);
        EXPECT_REFERS(castle, CampNPC, HeroInfo);
        // A castle may have no special resource, which is stored as 0. The columns above have no
        // such value, so a 0 there must be a real row.
        EXPECT_REFERS_OR_NONE(castle, SpecialResource, CastleSpecialResourceInfo);
        EXPECT_EQ(castle.CampForces.size(), 5u) << castle.Name << ": four camps and the castle's own troop";
    }
}

TEST_F(RealmReferences, Heroes)
{
    for (const HeroInfo& hero : HeroInfo::All()) {
        EXPECT_REFERS(hero, Kingdom, KingdomInfo);
        EXPECT_REFERS(hero, Story, HeroStoryInfo);
        EXPECT_REFERS(hero, Skill, SkillOfHeroInfo);
        EXPECT_REFERS(hero, ChienPhap, ChienPhapInfo);
        // The effects matter only for a hero who belongs to a group. Without one they may hold
        // anything, so they are not followed.
        if (hero.LienHop != 0) {
            EXPECT_REFERS(hero, LienHop, LienHopInfo);
            EXPECT_REFERS(hero, EffLienHop, AttibuteInfo);
        }
        if (hero.LienKet != 0) {
            EXPECT_REFERS(hero, LienKet, LienKetInfo);
            EXPECT_REFERS(hero, EffLienKet, AttibuteInfo);
        }
        // The detail row is found by arithmetic: kind 2 at rebirth 3 is row 2003. Each hero's kind
        // therefore needs a row for each rebirth.
        for (const RebornInfo& rebirth : RebornInfo::All())
            ExpectRows<RebornDetailInfo>(hero.Kind * 1000 + rebirth.id, Origin(hero, "Kind"));
    }
    ExpectMembersAgree<LienHopInfo>(&HeroInfo::LienHop);
    ExpectMembersAgree<LienKetInfo>(&HeroInfo::LienKet);
    for (const RebornDetailInfo& rebirth : RebornDetailInfo::All()) {
        EXPECT_REFERS(rebirth, EffectId, AttibuteInfo);
        // Each effect takes its value from the same position in the other list.
        EXPECT_EQ(rebirth.EffectId.size(), rebirth.EffectValue.size()) << rebirth.id;
    }
}

TEST_F(RealmReferences, SkillsAndTactics)
{
    for (const SkillOfHeroInfo& skill : SkillOfHeroInfo::All())
        EXPECT_REFERS_OR_NONE(skill, BonusChienPhap, ChienPhapInfo);
    for (const ChienPhapInfo& tactic : ChienPhapInfo::All())
        EXPECT_REFERS(tactic, Difficult, CPDifficultInfo);
    for (const ChangeSkillGroupInfo& group : ChangeSkillGroupInfo::All()) {
        EXPECT_REFERS(group, Skills, SkillOfHeroInfo);
        // Layout splits the skills into parts, so its numbers have to add up to the number of
        // skills: a layout of 3 and 4 needs seven. A wrong sum would leave skills out or reach
        // past the list.
        EXPECT_EQ(std::reduce(group.Layout.begin(), group.Layout.end()), std::ssize(group.Skills)) << group.id;
    }
    // The books have consecutive ids, those for tactics first. The first parameter of a book is
    // the id of what it teaches, and the type of that row has to change exactly after the last
    // tactic book.
    for (int id = ItemId::FirstTacticBook; id <= ItemId::LastStratagemBook; ++id) {
        const bool teachesTactic = ChienPhapInfo::Get(ItemInfo::Get(id).Params.at(0)).Type == 1;
        EXPECT_EQ(teachesTactic, id <= ItemId::LastTacticBook) << "item " << id;
    }
}

TEST_F(RealmReferences, SoldiersAndMaps)
{
    for (const SoldierInfo& soldier : SoldierInfo::All()) {
        EXPECT_REFERS(soldier, MaterialType, ResourceTypeInfo);
        // An empty list means no advantage over another type. Otherwise it is a pair of type and
        // value, and just the type is an id.
        if (!soldier.GiveMoreDamageTo.empty()) {
            ASSERT_EQ(soldier.GiveMoreDamageTo.size(), 2u) << soldier.Name;
            EXPECT_REFERS(soldier, GiveMoreDamageTo[0], SoldierInfo);
        }
    }
    for (const SoldierDetailInfo& level : SoldierDetailInfo::All())
        EXPECT_REFERS(level, Type, SoldierInfo);
    for (const TerrainInfo& terrain : TerrainInfo::All()) {
        EXPECT_REFERS_OR_NONE(terrain, BonusSoldier, SoldierInfo);
        EXPECT_REFERS(terrain, CanDeploySoldiers, SoldierInfo);
        // Needed beside the check above, which accepts an empty list because there is no id in it
        // to follow.
        EXPECT_FALSE(terrain.CanDeploySoldiers.empty()) << terrain.Name;
    }
    for (const MapInfo& map : MapInfo::All())
        EXPECT_REFERS(map, Terrains, TerrainInfo);
    for (const PveForceInfo& force : PveForceInfo::All())
        EXPECT_REFERS(force, Map, MapInfo);
    for (const TileInfo& tile : TileInfo::All()) {
        EXPECT_REFERS(tile, Terrain, TerrainInfo);
        EXPECT_REFERS(tile, Type, TileTypeInfo);
        EXPECT_REFERS(tile, Map, MapInfo);
        EXPECT_REFERS(tile, Npc, PveForceInfo);
    }
}

TEST_F(RealmReferences, Equipment)
{
    // Star rows lie in blocks of six per kind, for 0 to 5 stars. Kind 1 owns rows 0 to 5, kind 2
    // rows 6 to 11.
    constexpr int StarRowsPerKind = 6;
    constexpr int SealStarOffset = 39;
    for (const ClothesInfo& piece : ClothesInfo::All()) {
        EXPECT_REFERS(piece, Kind, ClothesKindInfo);
        // Seals reach the star table by another rule: their kind plus the offset is the row id, so
        // kind 3 would use row 42.
        if (piece.Type == EquipmentType::Seal) {
            ExpectRows<ClothesStarInfo>(piece.Kind + SealStarOffset, Origin(piece, "Kind"));
        }
    }
    for (const ClothesKindInfo& kind : ClothesKindInfo::All()) {
        // The pieces a kind lists must name that kind in return. Get throws on a missing piece,
        // which also fails the test.
        for (const int piece : kind.Set)
            EXPECT_EQ(ClothesInfo::Get(piece).Kind, kind.id) << Origin(kind, "Set");
        for (int star = 0; star < StarRowsPerKind; ++star)
            EXPECT_EQ(ClothesStarInfo::Get((kind.id - 1) * StarRowsPerKind + star).Star, star) << kind.Name;
        // The set row is the quality times 1000 plus the kind: quality 5 of kind 2 is row 5002.
        // Adding a quality therefore calls for a new row per kind.
        for (const QualityInfo& quality : QualityInfo::All())
            ExpectRows<ClothesSetInfo>(quality.id * 1000 + kind.id, Origin(kind, "id"));
    }
    for (const QualityInfo& quality : QualityInfo::All()) {
        EXPECT_REFERS_OR_NONE(quality, NeedItemId, ItemInfo);
        EXPECT_REFERS(quality, SellItemId, ItemInfo);
        // The highest level is itself the id of a level row, so it must not exceed what that table
        // holds.
        EXPECT_REFERS(quality, MaxLevel, ClothesLevelInfo);
        EXPECT_EQ(quality.SellItemQuantity.size(), 4u) << quality.Name;
    }
    for (const SealQualityInfo& quality : SealQualityInfo::All())
        EXPECT_REFERS(quality, MaxLevel, SealExpTreeInfo);
    // A gem that cannot be upgraded further stores 0.
    for (const GemInfo& gem : GemInfo::All())
        EXPECT_REFERS_OR_NONE(gem, UpgradeTo, GemInfo);
}

TEST_F(RealmReferences, Research)
{
    for (const ResearchTypeInfo& category : ResearchTypeInfo::All())
        EXPECT_REFERS(category, Cells, ResearchPosInfo);

    // Type, column and row of the cells seen so far. Inserting a place a second time fails, which
    // reveals two cells drawn on top of each other.
    std::set<std::tuple<int, int, int>> places;
    int levels = 0;
    for (const ResearchPosInfo& cell : ResearchPosInfo::All()) {
        // The link runs both ways: the category lists its cells, and each cell names its category.
        EXPECT_TRUE(Holds(ResearchTypeInfo::Get(cell.Type).Cells, cell.id)) << cell.Name;
        EXPECT_TRUE(places.emplace(cell.Type, cell.Column, cell.Row).second) << cell.Name << " covers another cell";
        EXPECT_REFERS(cell, NeedAtleastOne, ResearchPosInfo);
        // Counts along the children of a cell, which must be levels 1, 2, 3 and so on without a
        // gap. After the loop it holds their number, which goes into the total.
        int level = 0;
        for (const int id : cell.Child) {
            EXPECT_EQ(ResearchInfo::Get(id).Type, cell.Type) << cell.Name;
            EXPECT_EQ(ResearchInfo::Get(id).Level, ++level) << cell.Name;
        }
        levels += level;
    }
    // The total of children has to equal the number of rows, so a research that no cell lists
    // makes the sum too small.
    EXPECT_EQ(levels, ResearchInfo::Count()) << "a research belongs to no cell";

    for (const ResearchInfo& research : ResearchInfo::All()) {
        EXPECT_REFERS_OR_NONE(research, RequireOtherResearch, ResearchInfo);
        ExpectEffectTargets(research);
        // Fatal, because the loop below reads both lists with one index.
        ASSERT_EQ(research.RequireBuildings.size(), research.RequireBuildingLevels.size()) << research.id;
        // Find is used instead of Get, so that a missing building level is reported with the
        // research that asks for it rather than thrown.
        for (std::size_t i = 0; i < research.RequireBuildings.size(); ++i)
            EXPECT_TRUE(BuildingLevel::Find(research.RequireBuildings[i], research.RequireBuildingLevels[i]))
                << research.id;
    }
}

TEST_F(RealmReferences, Quests)
{
    for (const QuestInfo& quest : QuestInfo::All()) {
        EXPECT_REFERS(quest, Line, QuestLineInfo);
        EXPECT_REFERS_OR_NONE(quest, Next, QuestInfo);
    }
    // The first quests of a line must belong to that same line, or a player would start in one and
    // continue in another.
    for (const QuestLineInfo& line : QuestLineInfo::All()) {
        for (const int quest : line.Begin)
            EXPECT_EQ(QuestInfo::Get(quest).Line, line.id) << Origin(line, "Begin");
    }
    for (const ChapterQuestLineInfo& chapter : ChapterQuestLineInfo::All()) {
        EXPECT_REFERS_OR_NONE(chapter, NextLine, ChapterQuestLineInfo);
        // A chapter shares its id with a quest line. The quests that this line begins with must
        // also exist as chapter quests, since the two tables describe the same quest under one id.
        ExpectRows<ChapterQuestInfo>(QuestLineInfo::Get(chapter.id).Begin, Origin(chapter, "id"));
    }
    for (const ChapterQuestInfo& quest : ChapterQuestInfo::All()) {
        EXPECT_REFERS(quest, Steps, NewBieQuestStepInfo);
        // Looks at the plain quest row with the same id, which has to supply at least three
        // parameters.
        EXPECT_GE(QuestInfo::Get(quest.id).Params.size(), 3u) << quest.Name;
    }
}

TEST_F(RealmReferences, RewardsAndPrices)
{
    // These tables all name the column Reward. The two tables after them use other names and are
    // walked by hand.
    ExpectRewardColumns<QuestInfo, EventRewardInfo, ShopInfo, SaleOffInfo, ShopSealEventInfo, PayMilestoneEventInfo,
                        TFlowerTimeLineReward, LMShopInfo, LMCShopInfo, LMCBossRewardInfo, TDCBossRewardInfo,
                        ArenaShopInfo>();
    for (const ChapterQuestLineInfo& chapter : ChapterQuestLineInfo::All())
        ExpectReward(chapter.Rewards, Origin(chapter, "Rewards"));
    for (const CommomGiftInfo& gift : CommomGiftInfo::All())
        ExpectReward(gift.Gift, Origin(gift, "Gift"));
    // An event stores ids of reward rows, not rewards; the contents of those rows are covered by
    // the list above.
    for (const EventInfo& event : EventInfo::All())
        EXPECT_REFERS(event, Rewards, EventRewardInfo);
    for (const TeacherGiftInfo& gift : TeacherGiftInfo::All())
        EXPECT_REFERS(gift, ResType, ResourceTypeInfo);
    for (const LMCShopInfo& offer : LMCShopInfo::All())
        EXPECT_REFERS(offer, NeedResType, ResourceTypeInfo);
    for (const ArenaShopInfo& offer : ArenaShopInfo::All())
        EXPECT_REFERS(offer, NeedResType, ResourceTypeInfo);
}

TEST_F(RealmReferences, Texts)
{
    // A missing text does not fail by itself: the lookup returns a prefix with the id. Finding
    // that prefix at the start is how the test notices the gap.
    const auto expectWorded = [](const std::string& text, const std::string& origin) {
        EXPECT_FALSE(text.starts_with("CommomText_") || text.starts_with("GuideText_")) << origin << " reads " << text;
    };
    for (const ResearchInfo& research : ResearchInfo::All())
        expectWorded(TextData::getClientText(research.Description), Origin(research, "Description"));
    for (const LMResearchInfo& research : LMResearchInfo::All())
        expectWorded(TextData::getClientText(research.Name), Origin(research, "Name"));
    for (const BuildingHelpInfo& help : BuildingHelpInfo::All())
        expectWorded(TextData::getGuideText(help.HelpInfo), Origin(help, "HelpInfo"));
    // A group stores the first and last id of its topics, both included, so the whole range
    // between them must exist.
    for (const GuideGroupInfo& group : GuideGroupInfo::All())
        ExpectRange<GuideTabInfo>(group.TabStart, group.TabEnd);
    for (const GuideTabInfo& topic : GuideTabInfo::All()) {
        // Checks each paragraph from the first to the last, including both ends. The failure names
        // the column where the range starts.
        for (int text = topic.ContentStart; text <= topic.ContentEnd; ++text)
            expectWorded(TextData::getGuideText(text), Origin(topic, "ContentStart"));
    }
}

// Chat drops every character that this text lacks.
TEST_F(RealmReferences, TheSupportedCharactersHoldWhatPlayersType)
{
    // Decoded to code points, so that the search compares whole characters. In UTF-8 a match could
    // be made up of bytes from two neighbours.
    const std::u32string supported = DecodeUtf8(TextData::getClientText(Text::SupportedCharacters));
    const auto expectHeld = [&](const std::string& characters) {
        for (const char32_t character : DecodeUtf8(characters))
            EXPECT_NE(supported.find(character), supported.npos) << EncodeUtf8({&character, 1});
    };
    expectHeld("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789đĐ .,:;!?'\"()-+*/=<>#%&@‘’“”…–—");
    // The five combining tone marks of Vietnamese. With 24 vowels, counting both cases, they give
    // 120 letters besides the plain ones.
    const std::string toneMarks[] = {"\u0300", "\u0301", "\u0309", "\u0303", "\u0323"};
    for (const char32_t vowel : std::u32string_view(U"aăâeêioôơuưyAĂÂEÊIOÔƠUƯY")) {
        const std::string letter = EncodeUtf8({&vowel, 1});
        expectHeld(letter);
        // Composing turns a vowel and its mark into one code point: a and U+0301 become á.
        // Uncomposed, the mark would be looked up as a character of its own.
        for (const std::string& mark : toneMarks)
            expectHeld(Unicode::Compose(letter + mark));
    }
}

TEST_F(RealmReferences, GuildResearchHasEveryLevelOfEveryTypeOnce)
{
    std::set<std::pair<int, int>> levels;
    // The insertion fails for a repeated pair of type and level. The loops below then look for
    // gaps, so together they allow each expected pair exactly once.
    for (const LMResearchInfo& research : LMResearchInfo::All())
        EXPECT_TRUE(levels.emplace(research.Type, research.Level).second) << Origin(research, "Level");
    for (int type = 1; type <= GuildResearchTypes; ++type) {
        for (int level = 0; level <= MaxGuildResearchLevel; ++level)
            EXPECT_TRUE(levels.contains({type, level})) << "guild research " << type << " at level " << level;
    }
}

// Covers ids that no table column leads to because the client uses them directly. Both ends of a
// range are included. When rows are removed or renumbered, this is the test that shows it.
TEST_F(RealmReferences, IdsThatTheClientNames)
{
    ExpectRange<CastleSpecialResourceInfo, GuildFuncInfo, TeacherGiftInfo, GemSocketInfo, SealExtraRowInfo>(1, 3);
    ExpectRange<AgeInfo, SeasonInfo>(1, 4);
    ExpectRange<RebornInfo, SkillOfHeroExpInfo, QualityInfo, SealQualityInfo, QuestLineInfo, LMCBonusRewardInfo>(1, 5);
    ExpectRange<KingdomInfo, SoldierInfo>(1, 6);
    ExpectRange<TileTypeInfo, LMCTitleInfo>(1, 8);
    ExpectRange<LMCLogInfo>(1, 10);
    ExpectRange<GeneralTitleInfo, AttibuteInfo>(1, 13);
    ExpectRange<SpyCenterLevel, BuildingHelpInfo>(1, 14);
    ExpectRange<WarlordTitleInfo>(1, 15);
    ExpectRange<CastleInfo>(1, 17);
    ExpectRange<ChienPhapInfo>(1, 24);
    ExpectRange<EventInfo>(1, 35);
    ExpectRange<SkillOfHeroInfo>(1, 46);
    ExpectRange<ShopInfo>(1, 58);
    ExpectRange<EventRewardInfo>(1, 59);
    ExpectRange<ClothesLevelInfo, MinimumPriceByLevel, SealExpTreeInfo>(1, 60);
    ExpectRange<ItemInfo>(1, 90);
    ExpectRange<HeroExpInfo>(1, 119);
    // 19 types with 16 levels each, since level 0 counts too: rows 1 to 304.
    ExpectRange<LMResearchInfo>(1, GuildResearchTypes * (MaxGuildResearchLevel + 1));
    ExpectRange<CommomGiftInfo>(1, 2);
    // From here the ranges start at 0, so row 0 is a real row in these tables and does not stand
    // for "none".
    ExpectRange<MinimumPriceBySocket>(0, 3);
    ExpectRange<ChangeSkillGroupInfo>(0, 4);
    ExpectRange<DacCheLevelInfo>(0, 10);
    ExpectRange<VipInfo>(0, 15);
    ExpectRange<SealEnchantInfo>(0, 30);
    ExpectRange<TileInfo>(0, 90);
    // The rows of this table that are needed begin at 51, not at 1.
    ExpectRange<BreakthroughInfo>(51, 60);
    // These ids have gaps, so they are listed one by one; the braces select the overload that
    // takes an array.
    ExpectRows<ResourceTypeInfo>({2, 3, 4, 5, 7, 18, 24, 30, 31, 32, 33, 34, 39, 41, 42}, "the client");
    ExpectRows<ResearchPosInfo>({52, 53}, "the warehouse and the academy");
    ExpectRows<MapInfo>(12, "the guild wars");
    ExpectRows<SoldierDetailInfo>(17, "a soldier without a level");
    // The reader needs five children per cell. A cell with fewer would be read past its end.
    for (int cell = 8; cell <= 17; ++cell)
        EXPECT_GE(ResearchPosInfo::Get(cell).Child.size(), 5u) << "the force power reads five levels of cell " << cell;
    // Only the number of rows matters here; their ids are not checked.
    EXPECT_GE(TutorialTestInfo::Count(), 5);
}

} // namespace

} // namespace velmor
