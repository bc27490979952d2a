/*
 * Checks the guild war's force power, its mission selector and its price for rising again. Power
 * depends on synced battle values and finished research, so those tests set up a player. The
 * selector and the prices need only their arguments.
 */
#include "state/TestPlayer.h"

#include "data/tables/research/ResearchPosInfo.h"
#include "state/rules/war/WarFormulas.h"

#include <climits>

namespace velmor {

namespace {

using namespace DataHelper;

class WarFormulasTest : public TestPlayer {
protected:
    // Researches every level of one kind of soldier's hit points (position 8) and damage (position 13).
    void ResearchBoth(int levels)
    {
        // The two id ranges start at 100 and 200 and stay apart for up to 100 levels.
        std::vector<int> hp, dmg;
        for (int level = 0; level < levels; ++level) {
            hp.push_back(100 + level);
            dmg.push_back(200 + level);
        }
        AddRow<ResearchPosInfo>(8, [&](auto& row) { row.Child = hp; });
        AddRow<ResearchPosInfo>(13, [&](auto& row) { row.Child = dmg; });
        for (const int id : hp)
            Sync(Game().addMapInt(26, {{id, 1}}));
        for (const int id : dmg)
            Sync(Game().addMapInt(26, {{id, 1}}));
    }
};

TEST_F(WarFormulasTest, AWarForceIsNeverWeakerThanItsHeroes)
{
    EXPECT_EQ(LMC_PowerForces(client, 1000), 1000);
    Sync(Battle().addArrayInt(4, {3, 10, 7}));
    ResearchBoth(5);
    EXPECT_EQ(LMC_PowerForces(client, 1000), 1500);
    // Half as much again would be 499.5; the fraction is dropped.
    EXPECT_EQ(LMC_PowerForces(client, 333), 499);
}

TEST_F(WarFormulasTest, OneResearchLevelAddsNothing)
{
    Sync(Battle().addArrayInt(4, {30}));
    // With 30 in the battle values, a single level of each research still goes with a rise of one
    // half.
    ResearchBoth(1);
    EXPECT_EQ(LMC_PowerForces(client, 200), 300);
}

TEST_F(WarFormulasTest, MissionsSitBeforeNoneOnTheSelector)
{
    // Mission 0 means none and takes the last position, 3, while missions 1 to 3 move down by one.
    // Both directions are checked, so the two functions stay inverses.
    for (const auto& [mission, position] : {std::pair{1, 0}, {2, 1}, {3, 2}, {0, 3}}) {
        EXPECT_EQ(LMC_MissionIdx(mission), position);
        EXPECT_EQ(LMC_Mission(position), mission);
    }
}

TEST_F(WarFormulasTest, AFallLaterInTheWarCostsMoreToRiseFrom)
{
    struct Case {
        int64_t seconds;
        int64_t gold;
        int cash;
    };
    // A death far past any war's end, as a hostile server may report it, holds both prices at their tops.
    for (const auto& [seconds, gold, cash] : {Case{0, 20000, 5},
                                              {1, 20200, 6},
                                              {25, 25000, 6},
                                              {100, 40000, 9},
                                              {int64_t{1} << 40, INT_MAX, INT_MAX},
                                              {LLONG_MAX, INT_MAX, INT_MAX}}) {
        EXPECT_EQ(LMC_CostRebornGold(seconds), gold) << seconds;
        EXPECT_EQ(LMC_CostRebornCash(seconds), cash) << seconds;
    }
}

} // namespace

} // namespace velmor
