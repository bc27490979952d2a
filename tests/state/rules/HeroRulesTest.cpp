/*
 * Checks the hero formulas: level from experience, stats, loyalty and summon prices, the link
 * chart, the rewards for retiring and the pairing of skills. Each test adds just the table rows it
 * needs, or fills a HeroInfo directly, and compares the results with fixed numbers. Several cases
 * sit on a boundary or on a rounding step, so a change from single to double precision, or from
 * rounding down to rounding up, shows as a failure. Heroes owned by the player go through SyncHero
 * and are read back from the client before the rule is called.
 */
#include "data/lookups/Calendar.h"
#include "data/tables/heroes/AgeInfo.h"
#include "data/tables/heroes/HeroExpInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/tables/heroes/RebornInfo.h"
#include "state/TestPlayer.h"
#include "state/models/heroes/HeroAttributes.h"
#include "state/rules/heroes/HeroCosts.h"
#include "state/rules/heroes/HeroSkills.h"
#include "state/rules/heroes/HeroStats.h"
#include "state/rules/heroes/LinkChart.h"
#include "state/rules/heroes/SummonPrice.h"

namespace velmor {

namespace {

using namespace DataHelper;
using HeroRulesTest = TestPlayer;

TEST_F(HeroRulesTest, AThresholdBelongsToTheLevelBelow)
{
    for (int level = 1; level <= 3; ++level)
        AddRow<HeroExpInfo>(level, [&](auto& row) { row.Exp = 100 * level; });
    // Level 2 starts only above its row's 200, so 200 itself is still level 1. Experience below
    // the first row also gives 1, and anything past the last row gives 119.
    for (const auto& [exp, level] : {std::pair{0, 1}, {200, 1}, {201, 2}, {300, 2}, {301, 119}})
        EXPECT_EQ(HeroLevelFromExp(exp), level) << exp;
}

TEST_F(HeroRulesTest, StatsFollowLevelRebirthsLoyaltyAndAge)
{
    AddRow<HeroInfo>(1, [](auto& row) {
        row.Strength = 80, row.Intelligence = 60, row.Agility = 40, row.Soldiers = 20;
        row.DevStr = 2, row.DevIntel = 1.5f, row.DevAgi = 1, row.DevSoldiers = 0.5f;
    });
    // The bands end at ages 20, 40, 60 and 80, with effects of 100, 50, 33 and 25 percent.
    for (int band = 1; band <= 4; ++band)
        AddRow<AgeInfo>(band, [&](auto& row) { row.Max = 20 * band, row.Effect = 100 / band; });
    // At level 11 a stat has grown ten times: 80 + 10 * 2 = 100. Loyalty 110 scales it by 1.1, and
    // 82.5 is cut to 82. Five rebirths double the growth, giving 120, but age 20 is already in the
    // second band, which halves it to 60. Age 80 lies past the last band and leaves nothing.
    const struct {
        int Reborn, Loyal, Age;
        std::vector<int> Stats;
    } cases[] = {{0, 100, 19, {100, 75, 50, 25}},
                 {0, 110, 19, {110, 82, 55, 27}},
                 {5, 100, 20, {60, 45, 30, 15}},
                 {0, 100, 80, {0, 0, 0, 0}}};
    for (const auto& [reborn, loyal, age, stats] : cases) {
        SyncHero(MapElement(1).addInt(0, 1).addInt(1, loyal).addInt(2, 500).addInt(4, 11).addInt(5, reborn));
        const HeroModel& hero = *client.GetHero(1);
        // The hero was born in year 500, so the clock is set to the age wanted.
        const int64_t now = (500 + age) * SecondsPerGameYear;
        EXPECT_EQ((std::vector{HeroLevelStrength(hero, now), HeroLevelIntelligence(hero, now),
                               HeroLevelAgility(hero, now), HeroLevelSoldiers(hero, now)}),
                  stats);
    }
    // One rebirth at 1.3 a level: single precision lands just above 127, double precision just below.
    EXPECT_EQ(static_cast<int>(HeroBaseStat(HeroDevStat(1.3f, 1), 76, 10)), 127);
}

TEST_F(HeroRulesTest, LoyaltyAndSummonsHaveTheirPrices)
{
    // Cash is a tenth of what is missing to 110, rounded up: 55 / 10 gives 6. Gold is 1000 for
    // each point missing to 100, so from 100 to 109 a raise still costs cash but no gold.
    const struct {
        int Loyal, Cash, Gold;
    } cases[] = {{0, 11, 100000}, {55, 6, 45000}, {99, 2, 1000}, {100, 1, 0}, {109, 1, 0}, {110, 0, 0}};
    for (const auto& [loyal, cash, gold] : cases) {
        EXPECT_EQ(CostCashIncHeroLoyal(loyal), cash);
        EXPECT_EQ(CostGoldIncHeroLoyal(loyal), gold);
    }
    for (const auto& [statSum, tickets] : {std::pair{200, 99}, {250, 159}, {400, 399}}) {
        HeroInfo hero;
        hero.Strength = hero.Intelligence = hero.Agility = 50;
        // The other three stats make 150; soldiers supply the rest of the sum.
        hero.Soldiers = statSum - 150;
        EXPECT_EQ(CostSummonHero(hero), tickets);
    }
}

TEST_F(HeroRulesTest, TheFirstSummonCostsAFifthRoundedUpInSinglePrecision)
{
    // Stat sums of 200, 250, 223 and 400: full prices 99, 159, 105 and 399.
    const struct {
        // A fifth of 99 is 19.8, rounded up to 20. A fifth of 105 is exactly 21, so a product left
        // even slightly above it would round up to 22.
        int Soldiers, Full, First;
    } cases[] = {{50, 99, 20}, {100, 159, 32}, {73, 105, 21}, {250, 399, 80}};
    for (const auto& [soldiers, full, first] : cases) {
        HeroInfo hero;
        hero.Strength = hero.Intelligence = hero.Agility = 50;
        hero.Soldiers = soldiers;
        EXPECT_EQ(SummonHeroPrice(hero, false).Tickets(), full) << soldiers;
        EXPECT_EQ(SummonHeroPrice(hero, true).Full, full) << soldiers;
        EXPECT_EQ(SummonHeroPrice(hero, true).Tickets(), first) << soldiers;
    }
}

TEST_F(HeroRulesTest, TheLinkChartAddsItsPartsAndWeighsThemOnItsScales)
{
    HeroInfo hero;
    hero.Strength = 100, hero.Intelligence = 80, hero.Agility = 60, hero.Soldiers = 50;
    // These growth values are exact in binary, which lets the float parts be compared for
    // equality.
    hero.DevStr = 0.5f, hero.DevIntel = 0.25f, hero.DevAgi = 0.125f, hero.DevSoldiers = 0.25f;
    hero.EffLienKet = HeroAttributes::STRENGTH, hero.EffLienKetValue = 10;
    hero.EffLienHop = HeroAttributes::HEAL, hero.EffLienHopValue = 40;
    const LinkChart chart = HeroLinkChart(hero);
    const auto parts = [](const ChartStat& stat) { return std::vector{stat.Base, stat.Growth, stat.Lead, stat.Bond}; };
    // Growth is 200 times the hero's rate, 0.5 giving 100. Strength is ahead of intelligence and
    // gets a lead of 30 against 20, and the first link effect becomes its bond of 10.
    EXPECT_EQ(parts(chart.Strength), (std::vector<float>{100, 100, 30, 10}));
    EXPECT_EQ(parts(chart.Intelligence), (std::vector<float>{80, 50, 20, 0}));
    EXPECT_EQ(parts(chart.Agility), (std::vector<float>{60, 25, 30, 0}));
    EXPECT_EQ(parts(chart.Soldiers), (std::vector<float>{50, 50, 30, 0}));

    const auto axis = [](const ChartAxis& a) { return std::vector{a.Stats, a.Bonus, a.Scale}; };
    // The four parts of strength add up: 100 + 100 + 30 + 10 = 240, and 240 / 600 is the share of
    // 0.4.
    EXPECT_EQ(axis(chart.Basic[0]), (std::vector<float>{240, 0, 600}));
    EXPECT_EQ(axis(chart.Basic[3]), (std::vector<float>{130, 0, 508}));
    EXPECT_FLOAT_EQ(chart.Basic[0].Share(), 0.4f);
    EXPECT_EQ(axis(chart.Detail[0]), (std::vector<float>{345, 0, 1524}));
    // The heal effect is no stat, so its 40 appears as a bonus beside the sum.
    EXPECT_EQ(axis(chart.Detail[6]), (std::vector<float>{735, 40, 2391}));
    EXPECT_EQ(axis(chart.Detail[7]), (std::vector<float>{540, 0, 1549}));
    EXPECT_FLOAT_EQ(chart.Detail[1].Share(), 0.4f);

    // Neither side leads when strength and intelligence are level.
    hero.Intelligence = 100;
    EXPECT_EQ(HeroLinkChart(hero).Strength.Lead, 20);
    EXPECT_EQ(HeroLinkChart(hero).Intelligence.Lead, 20);
}

TEST_F(HeroRulesTest, RetiringReturnsPartOfTheExperience)
{
    using Items = std::vector<std::pair<int, int>>;
    AddRow<RebornInfo>(2, [](auto& row) { row.TotalExp = 40000; });
    const struct {
        int Rare, Reborn, Exp, SkillExp;
        Items Rewards;
    } cases[] = {
        {0, 0, 0, 0, {{9, 1}, {59, 0}}},
        {0, 0, 1234567, 12000, {{52, 3}, {51, 7}, {54, 7}, {53, 1}, {9, 1}, {59, 0}}},
        {2, 2, 5000, 17000, {{51, 1}, {50, 3}, {55, 1}, {53, 1}, {10, 3}, {59, 0}}},
        // 30% of it is 30,000,002 in single precision: exactly it would be 299, 9 and 9.
        {0, 0, 99999999, 0, {{52, 300}, {9, 1}, {59, 0}}},
    };
    for (const auto& retiree : cases) {
        AddRow<HeroInfo>(1, [&](auto& row) { row.Rare = retiree.Rare; });
        SyncHero(MapElement(1)
                     .addInt(0, 1)
                     .addLong(3, retiree.Exp)
                     .addInt(5, retiree.Reborn)
                     .addArrayInt(6, {1, retiree.SkillExp}));
        const OrderedMap<int, int> rewards = HeroRetireRewards(*client.GetHero(1));
        // Compares order as well as counts: the rewards stay in the order they were added, and
        // item 59 is listed even with a count of 0.
        EXPECT_EQ(Items(rewards.begin(), rewards.end()), retiree.Rewards);
    }
}

TEST_F(HeroRulesTest, TwinSkillsCountAsOne)
{
    // Skills 36 and 13 have different ids but count as one; 19 and 42 do not.
    for (const auto& [a, b, same] :
         {std::tuple{36, 13, true}, {13, 13, true}, {19, 19, true}, {13, 14, false}, {19, 42, false}})
        EXPECT_EQ(IsSameSkill(a, b), same) << a << ' ' << b;
}

} // namespace

} // namespace velmor
