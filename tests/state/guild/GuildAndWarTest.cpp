/*
 * Covers guild roles and research, the guild war map, war merit, match lists and the siege cells.
 * The model tests sync encoded fields and read back the derived answers, often for an unknown id,
 * an empty entry or an uneven list. The research tree test instead fills a static table and builds
 * its lookup from it, so it has to clear both when it is done.
 */
#include "data/tables/guild/LMResearchInfo.h"
#include "framework/sync/SyncData.h"
#include "state/models/guild/GuildModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/models/war/TDCMatchesData.h"
#include "state/models/war/TDCModel.h"
#include "state/rules/guild/GuildResearch.h"

#include <gtest/gtest.h>

namespace velmor {

namespace {

TEST(GuildModel, FindsRolesTitlesAndMembersByUserId)
{
    GuildModel guild;
    guild.Sync(MsgDecode(
        FBEncode()
            .addString(2, "ann")
            .addArrayString(3, {"ann", "bo"})
            .addArrayString(17, {"cy", "bo", "bo"})
            .addArrayObject(5, {MapElement(1).addString(1, "ann"), MapElement(2).addString(1, "bo").addInt(7, 40)})));

    // Ann is in the list at key 3 as well, but the name at key 2 takes precedence and gives 3.
    // Titles are positions in the list at key 17: bo appears twice and gets the first, 1, while a
    // member without a title gets 8.
    EXPECT_EQ(guild.GetFuncOfMember("ann"), 3);
    EXPECT_EQ(guild.GetFuncOfMember("bo"), 2);
    EXPECT_EQ(guild.GetFuncOfMember("stranger"), 1);
    EXPECT_EQ(guild.GetTileOfMember("cy"), 0);
    EXPECT_EQ(guild.GetTileOfMember("bo"), 1);
    EXPECT_EQ(guild.GetTileOfMember("ann"), 8);
    EXPECT_EQ(guild.GetMember("bo")->Power(), 40);
    EXPECT_FALSE(guild.GetMember("stranger"));
}

TEST(GuildResearch, TheGuildLevelCapsEveryOtherResearch)
{
    GuildModel guild;
    EXPECT_EQ(guild.GuildLevel(), 0);
    guild.Sync(MsgDecode(FBEncode().addMapInt(19, {{1, 4}, {2, 3}})));
    EXPECT_EQ(DataHelper::GuildResearchLevelMax(guild, 1), 15);
    // The cap is the level of research 1, which is 4. The level 3 that research 2 has itself plays
    // no part.
    EXPECT_EQ(DataHelper::GuildResearchLevelMax(guild, 2), 4);
}

TEST(GuildResearch, RowsAndLookupsOutsideTheTreeAreIgnored)
{
    // Just the first two places lie in the tree, with types 1 to 19 and levels 0 to 15. In a flat
    // table 16 levels wide, {2, 16} would land at 2 * 16 + 16 = 48, the cell of {3, 0}, and {3,
    // -1} at 47, the cell of {2, 15}.
    const std::pair<int, int> places[] = {{1, 0}, {19, 15}, {20, 1}, {2, 16}, {-1, 3}, {3, -1}, {0, 0}};
    for (const auto& [type, level] : places) {
        LMResearchInfo row;
        row.id = LMResearchInfo::Count() + 1;
        row.Type = type;
        row.Level = level;
        row.TotalExp = row.id * 100;
        LMResearchInfo::Add(row);
    }
    DataHelper::LoadLMRExpTree();

    EXPECT_EQ(DataHelper::FindLMRId(1, 0), 1);
    EXPECT_EQ(DataHelper::FindLMRId(19, 15), 2);
    EXPECT_EQ(DataHelper::FindLMRExpTree(19)[15], 200);
    // An unchecked row would have spilled into these two.
    EXPECT_EQ(DataHelper::FindLMRId(3, 0), 0);
    EXPECT_EQ(DataHelper::FindLMRId(2, 15), 0);
    for (const auto& [type, level] : std::span(places).subspan(2)) {
        EXPECT_EQ(DataHelper::FindLMRId(type, level), 0);
        EXPECT_EQ(DataHelper::FindLMRExp(type, level), 0);
    }

    LMResearchInfo::Clear();
    // The lookup is built separately from the rows, so it is loaded again to drop the old entries.
    DataHelper::LoadLMRExpTree();
    EXPECT_EQ(DataHelper::FindLMRId(19, 15), 0);
}

TEST(GuildWarMapModel, OnlyTheCellsSentChangeAndARemovedOneIsNeutral)
{
    GuildWarMapModel map;
    EXPECT_EQ(map.Tiles().Count(), 91);

    map.Sync(MsgDecode(FBEncode().addMapArrayInt(5, {{15, {15, 2, 0, 3}}})));
    EXPECT_EQ(map.Tile(15).Owner(), WarSide::B);
    EXPECT_EQ(map.Tile(15).Version(), 1);
    EXPECT_EQ(map.Tile(16).Version(), 0);

    // An empty entry removes the cell from Tiles, but Tile must still answer for it, with a
    // neutral cell without forces.
    map.Sync(MsgDecode(FBEncode().addMapArrayInt(5, {{15, {}}})));
    EXPECT_FALSE(map.Tiles().Contains(15));
    EXPECT_EQ(map.Tile(15).Owner(), WarSide::Neutral);
    EXPECT_EQ(map.Tile(15).NumOfForces(), 0);
}

TEST(TDCModel, MeritIsAddedWithoutANewVersion)
{
    TDCModel war;
    war.Sync(MsgDecode(FBEncode().addInt(1, 10).addInt(12, 50)));
    war.AddMerit(30);
    EXPECT_EQ(war.CongHuan(), 40);
    EXPECT_EQ(war.PeakCongHuan(), 80);
    EXPECT_EQ(war.Version(), 1);
}

TEST(TDCMatchesData, SortsByStartAndUsesTheShorterList)
{
    TDCMatchesData day;
    day.Sync(std::vector{5, 1, 3, 9}, std::vector<int64_t>{500, 100, 300});
    std::vector<std::pair<int, int>> idsAndMembers;
    for (const TDCMatchData& match : day.Matches())
        idsAndMembers.emplace_back(match.MatchId, match.JoinedMembers);
    // Three start times pair with the first three counts, so the 9 is dropped. Sorting by 100,
    // 300, 500 puts match 1 first, then 2, then 0; the id is the place before sorting.
    EXPECT_EQ(idsAndMembers, (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {0, 5}}));

    day.Sync(std::vector{7}, std::vector<int64_t>{500, 100});
    EXPECT_EQ(day.Matches().size(), 1u);
    EXPECT_EQ(day.Version(), 2);
}

TEST(CoLoaSessionModel, OnlyTheHoldersGuildDefends)
{
    CoLoaSessionModel siege;
    // Before a holder is known, guild id 0 must not pass for the holder.
    EXPECT_EQ(siege.SideOf(0), CoLoaSide::Attacker);
    siege.Sync(MsgDecode(FBEncode().addInt(16, 12)));
    EXPECT_EQ(siege.SideOf(12), CoLoaSide::Defender);
    EXPECT_EQ(siege.SideOf(13), CoLoaSide::Attacker);
}

TEST(ColoaCellModel, AFigureStandsOnlyOnAnOccupiedBattleCell)
{
    const auto holdsFigure = [](int cellId, int warriors) {
        ColoaCellModel cell;
        cell.Sync(MsgDecode(FBEncode().addInt(0, cellId).addInt(4, warriors).addInt(5, 77)));
        return cell.HasFigureOf("77");
    };
    std::vector<int> readyCells;
    for (int cellId = 0; cellId < ColoaCellModel::CellCount; ++cellId)
        if (!holdsFigure(cellId, 1))
            readyCells.push_back(cellId);
    // These are the two ends of three runs of 19 cells: 0 to 18, 19 to 37 and 38 to 56. They hold
    // no figure even with a warrior present.
    EXPECT_EQ(readyCells, (std::vector{0, 18, 19, 37, 38, 56}));
    EXPECT_FALSE(holdsFigure(5, 0));
}

} // namespace

} // namespace velmor
