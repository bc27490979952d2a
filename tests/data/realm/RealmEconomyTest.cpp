/*
 * Checks that the numbers of the sample realm make a playable game: upgrades can be paid for,
 * houses can staff the land, the research tree can be opened, and thresholds rise. Each test loads
 * the realm through the shared fixture and walks whole tables, so a new row is covered without a
 * change here. Rows of different building tables are matched by level, which is also their id.
 */
#include "RealmChecks.h"

#include "data/ids/BuildingType.h"
#include "data/ids/ResearchEffect.h"
#include "data/tables/battle/MapInfo.h"
#include "data/tables/battle/SoldierDetailInfo.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/PresidentInfo.h"
#include "data/tables/buildings/TrainingGroupInfo.h"
#include "data/tables/buildings/WarehouseInfo.h"
#include "data/tables/buildings/WorkshopInfo.h"
#include "data/tables/equipment/BreakthroughInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/SkillOfHeroExpInfo.h"
#include "data/tables/research/ResearchInfo.h"
#include "data/tables/research/ResearchPosInfo.h"
#include "data/tables/seals/SealExpTreeInfo.h"
#include "data/tables/shop/VipInfo.h"
#include "data/tables/world/CastleInfo.h"
#include "data/tables/world/SpyCenterLevel.h"
#include "data/tables/world/WarlordTitleInfo.h"

#include <algorithm>
#include <set>

namespace velmor {
namespace {

using RealmEconomy = RealmTest;

TEST_F(RealmEconomy, EveryUpgradeCostsMoreGivesMoreAndFitsTheWarehouseBeforeIt)
{
    for (int type = 1; type <= BuildingTypeCount; ++type) {
        // Starts at 2 because each level is compared with the one below it.
        for (int level = 2; level <= MaxBuildingLevel; ++level) {
            const BuildingLevel before = BuildingLevel::Get(type, level - 1);
            const BuildingLevel after = BuildingLevel::Get(type, level);
            SCOPED_TRACE(after.Name + " " + std::to_string(level));
            EXPECT_GT(after.CostGold, before.CostGold);
            EXPECT_GT(after.CostFood, before.CostFood);
            EXPECT_GT(after.BuildTime, before.BuildTime);
            EXPECT_GT(after.Effect, before.Effect);
            EXPECT_LE(after.HQLevel, MaxBuildingLevel);
            // The price of level 5, say, has to fit a warehouse of level 4. Otherwise a player
            // whose buildings are all at one level could not save up for the next upgrade,
            // including that of the warehouse.
            EXPECT_LE(std::max(after.CostGold, after.CostFood), WarehouseInfo::Get(level - 1).Capacity);
        }
    }
}

TEST_F(RealmEconomy, HousesHoldTheWorkersThatTheStartingLandNeeds)
{
    for (const CastleInfo& castle : CastleInfo::All()) {
        // Fatal, because the four entries are read by position right below.
        ASSERT_EQ(castle.LandDetail.size(), 4u) << castle.Name;
        const int farm = castle.LandDetail[0];
        const int workshop = castle.LandDetail[1];
        const int houses = castle.LandDetail[2];
        const int training = castle.LandDetail[3];
        // Strictly less, so at least one plot of land stays free.
        EXPECT_LT(farm + workshop + houses + training, castle.MaxLand) << castle.Name;
        // Compares houses and workplaces at the same level. With 2 houses, a base of 100 and a
        // bonus of 50, the room is 250 workers; the bonus counts once, not per house.
        for (const PresidentInfo& house : PresidentInfo::All()) {
            const int workers = farm * FarmInfo::Get(house.id).BaseWorker +
                                workshop * WorkshopInfo::Get(house.id).BaseWorker +
                                training * TrainingGroupInfo::Get(house.id).BaseWorker;
            const double room = double{house.MaxPopBase} * houses + house.MaxPopBonus;
            EXPECT_LE(workers, room) << castle.Name << " at level " << house.id;
        }
    }
}

TEST_F(RealmEconomy, EveryResearchCellCanBeOpened)
{
    std::set<int> open;
    const auto isOpen = [&](int cell) { return open.contains(cell); };
    // Opens cells until nothing can change. One open neighbour is enough, and a cell without
    // requirements is open from the start. In the worst order a pass opens a single cell, so as
    // many passes as there are cells suffice. Cells that need only each other stay closed and fail
    // below.
    for (int pass = 0; pass < ResearchPosInfo::Count(); ++pass) {
        for (const ResearchPosInfo& cell : ResearchPosInfo::All()) {
            if (cell.NeedAtleastOne.empty() || std::ranges::any_of(cell.NeedAtleastOne, isOpen))
                open.insert(cell.id);
        }
    }
    for (const ResearchPosInfo& cell : ResearchPosInfo::All())
        EXPECT_TRUE(isOpen(cell.id)) << cell.Name;
}

TEST_F(RealmEconomy, WhatResearchUnlocksExists)
{
    // Type and level together, because the table is keyed by a row id and cannot be asked for this
    // pair directly.
    std::set<std::pair<int, int>> soldiers;
    for (const SoldierDetailInfo& soldier : SoldierDetailInfo::All())
        soldiers.emplace(soldier.Type, soldier.Level);

    // A player has one base before any research. An effect value of 2 means two more, so 3 in
    // total, and the largest such value decides.
    int bases = 1;
    for (const ResearchInfo& research : ResearchInfo::All()) {
        const IntArray& effect = research.Effect;
        if (effect.at(0) == ResearchEffect::SoldierLevel) {
            EXPECT_TRUE(soldiers.contains({effect.at(1), effect.at(2)})) << Origin(research, "Effect");
        } else if (effect.at(0) == ResearchEffect::BaseCount) {
            bases = std::max(bases, effect.at(1) + 1);
        }
    }
    // Each base needs a terrain of its own, so a map with fewer terrains than the largest number
    // of bases would run out.
    for (const MapInfo& map : MapInfo::All())
        EXPECT_GE(std::ssize(map.Terrains), bases) << map.Name;
}

// Takes the column as a member pointer, so one loop serves tables with differently named
// thresholds. Rows are compared in table order, and equal neighbours fail as well: 0, 100, 100 is
// rejected at the third row.
template <class T>
void ExpectRising(int T::*threshold)
{
    // Lets the first threshold be 0 while still refusing a negative one.
    int before = -1;
    for (const T& row : T::All()) {
        EXPECT_GT(row.*threshold, before) << T::GetFilename() << " " << row.id;
        before = row.*threshold;
    }
}

// Progress bars divide by the distance between two thresholds.
TEST_F(RealmEconomy, LevelThresholdsRise)
{
    ExpectRising(&WarlordTitleInfo::NeedGlory);
    ExpectRising(&HeroExpInfo::Exp);
    ExpectRising(&SkillOfHeroExpInfo::Exp);
    ExpectRising(&VipInfo::Exp);
    ExpectRising(&SealExpTreeInfo::Exp);
    ExpectRising(&BreakthroughInfo::Exp);
    ExpectRising(&SpyCenterLevel::Point);
}

} // namespace

} // namespace velmor
