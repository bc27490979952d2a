/*
 * Checks the lookups that sit on top of the raw tables: title by glory, server day by time, events
 * by group, bonuses by id, and one building interface over several tables. The tests run inside a
 * loaded sample realm. Those that need exact numbers clear a table and fill it with a few rows of
 * their own, or set up a single record by hand, while the building test reads the realm's own
 * rows.
 */
#include "data/ids/BuildingType.h"
#include "data/lookups/Calendar.h"
#include "data/lookups/EventGroups.h"
#include "data/lookups/Glory.h"
#include "data/tables/battle/SoldierInfo.h"
#include "data/tables/buildings/BuildingLevel.h"
#include "data/tables/buildings/FarmInfo.h"
#include "data/tables/buildings/HQBuildingInfo.h"
#include "data/tables/events/EventInfo.h"
#include "data/tables/world/KingdomInfo.h"
#include "data/tables/world/WarlordTitleInfo.h"
#include "support/SampleRealm.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

// GoogleTest builds a new fixture for each test, so the realm is constructed again before a test
// body clears or refills a table.
class Lookups : public testing::Test {
    SampleRealm realm;
};

TEST_F(Lookups, GloryReachesTheHighestTitleWhateverTheTableOrder)
{
    WarlordTitleInfo::Clear();
    // With no titles at all the level is still 1, not 0.
    EXPECT_EQ(DataHelper::GloryLevel(1000), 1);
    // The rows go in with thresholds 100, 500 and 50, so a search that stops at the first match or
    // relies on rising order would give a wrong title.
    for (const auto& [id, glory] : {std::pair{3, 100}, {4, 500}, {2, 50}}) {
        WarlordTitleInfo title;
        title.id = id;
        title.NeedGlory = glory;
        WarlordTitleInfo::Add(title);
    }
    // Below the lowest threshold, 50, the level stays 1. A threshold itself counts as reached: 99
    // gives title 2 and 100 gives title 3.
    EXPECT_EQ(DataHelper::GloryLevel(10), 1);
    EXPECT_EQ(DataHelper::GloryLevel(99), 2);
    EXPECT_EQ(DataHelper::GloryLevel(100), 3);
    // This glory exceeds 32 bits. Cut down to an int it would be 0 and the answer would be 1.
    EXPECT_EQ(DataHelper::GloryLevel(1LL << 40), 4);
}

TEST_F(Lookups, DaysBeginAtTheServersMidnight)
{
    Locale::SetTimeZoneShiftSeconds(7 * 3600);
    // Day 19677 starts at 19677 * 86400 = 1700092800 in UTC; the shift of 25200 seconds brings
    // that forward to 1700067600. One second earlier still belongs to day 19676.
    EXPECT_EQ(DataHelper::secondsOfDay(19677), 1700067600);
    EXPECT_EQ(DataHelper::findServerDay(1700067599), 19676);
    EXPECT_EQ(DataHelper::findServerDay(1700067600), 19677);
    // These times lie beyond the signed 32-bit range, so the day arithmetic has to be done in 64
    // bits.
    EXPECT_EQ(DataHelper::findServerDay(4102444800), 47482);
    EXPECT_EQ(DataHelper::secondsOfDay(47482), 4102419600);
    EXPECT_EQ(DataHelper::findCurYear(1700000000), 23611);
}

TEST_F(Lookups, AGroupListsItsVisibleEventsInTableOrder)
{
    EventInfo::Clear();
    for (const auto& [id, group, hidden] : {std::tuple{9, 1, 0}, {2, 1, 1}, {3, 2, 0}, {4, 1, -1}}) {
        EventInfo event;
        event.id = id;
        event.Group = group;
        event.HideInEventList = hidden;
        EventInfo::Add(event);
    }
    // Event 2 is hidden and event 3 is in another group. Event 9 stays ahead of 4 because table
    // order counts, not the id, and a flag of -1 does not hide an event.
    EXPECT_THAT(DataHelper::EventRewardIds(1), testing::ElementsAre(9, 4));
}

TEST_F(Lookups, BonusListsAreSummedAndPairsAreTypeThenValue)
{
    KingdomInfo kingdom;
    EXPECT_EQ(kingdom.DamageBonusOf(3), 0);
    kingdom.BonusIds = {8, 2, 8, 8};
    // Id 8 stands at positions 0, 2 and 3. The first two add 5 and 3; the last has no value beside
    // it and adds nothing, which makes 8.
    kingdom.BonusValues = {5, 9, 3};
    kingdom.SoldierBonus = {3, 4};
    EXPECT_EQ(kingdom.Bonus(8), 8);
    EXPECT_EQ(kingdom.DamageBonusOf(3), 4);
    // The 4 in the pair is the value, so asking for soldier type 4 must not match it.
    EXPECT_EQ(kingdom.DamageBonusOf(4), 0);

    SoldierInfo soldier;
    soldier.GiveMoreDamageTo = {3, 5};
    EXPECT_EQ(soldier.ExtraDamageAgainst(3), 5);
    EXPECT_EQ(soldier.ExtraDamageAgainst(5), 0);
}

TEST_F(Lookups, EveryBuildingTypeAnswersFromItsOwnTable)
{
    for (int type = 1; type <= BuildingTypeCount; ++type) {
        EXPECT_EQ(BuildingLevel::Get(type, MaxBuildingLevel).Level, MaxBuildingLevel) << type;
        EXPECT_THROW(BuildingLevel::Get(type, MaxBuildingLevel + 1), std::out_of_range) << type;
    }
    // Find reports an unknown type with an empty result, where Get throws.
    EXPECT_FALSE(BuildingLevel::Find(BuildingTypeCount + 1, 1));

    const BuildingLevel farm = BuildingLevel::Get(BuildingType::Farm, 9);
    // Effect is a common name for a column that differs per building; for the farm it is
    // IncFoodProfit.
    EXPECT_EQ(farm.Effect, FarmInfo::Get(9).IncFoodProfit);
    EXPECT_EQ(farm.BaseWorker, FarmInfo::Get(9).BaseWorker);
    EXPECT_EQ(farm.HQLevel, FarmInfo::Get(9).HQLevel);
    EXPECT_EQ(BuildingLevel::Get(BuildingType::Headquarters, 9).NeedWarlordLv, HQBuildingInfo::Get(9).NeedWarlordLv);
}

} // namespace

} // namespace velmor
