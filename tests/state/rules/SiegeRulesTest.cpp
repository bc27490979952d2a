/*
 * Checks the siege's revival prices and the repeating windows in which an item is ready. Both are
 * plain functions of a time in seconds, so no player or table is set up. NextStart gives no value
 * while the item is ready and otherwise the second at which its next window opens.
 */
#include "state/rules/siege/CoLoaRules.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmor {
namespace {

using DataHelper::CoLoaReadyWindow;

TEST(SiegeRules, RebornPricesGrowWithTheSecondsSinceTheStart)
{
    // Gold rises by 1000 a second from 100,000, cash by 1 for each started 15 seconds from 10.
    EXPECT_EQ(DataHelper::CoLoa_CostRebornGold(0), 100000);
    EXPECT_EQ(DataHelper::CoLoa_CostRebornCash(0), 10);
    EXPECT_EQ(DataHelper::CoLoa_CostRebornGold(60), 160000);
    EXPECT_EQ(DataHelper::CoLoa_CostRebornCash(60), 14);
    EXPECT_EQ(DataHelper::CoLoa_CostRebornCash(61), 15) << "a started quarter minute counts whole";
}

TEST(SiegeRules, AnItemIsReadyInTheFirstSecondsOfEachPeriodFromItsAnchor)
{
    // The period is cooldown plus window, 40 seconds. Both ends of a window belong to it: 1000 to
    // 1010 is ready, and from 1011 the next start is 1040.
    const CoLoaReadyWindow item{.anchor = 1000, .cooldown = 30, .window = 10};
    const struct {
        std::int64_t now;
        std::optional<std::int64_t> next;
    } cases[] = {
        {999, 1000}, {1000, {}}, {1010, {}}, {1011, 1040}, {1039, 1040}, {1040, {}}, {1050, {}}, {1051, 1080},
    };
    for (const auto& [now, next] : cases)
        EXPECT_EQ(item.NextStart(now), next) << now;
    // 85 is 5 seconds into the window that opened at 80.
    EXPECT_EQ((CoLoaReadyWindow{.anchor = 0, .cooldown = 30, .window = 10}.NextStart(85)), std::nullopt)
        << "without a delay, windows count from second 0";
}

TEST(SiegeRules, AnItemWithoutAPeriodIsNeverReady)
{
    // A period of zero or less has no next start and must not be divided by, so the largest time
    // stands for never.
    const auto never = std::numeric_limits<std::int64_t>::max();
    EXPECT_EQ((CoLoaReadyWindow{.anchor = 0, .cooldown = 0, .window = 0}.NextStart(5)), never);
    EXPECT_EQ((CoLoaReadyWindow{.anchor = 100, .cooldown = -10, .window = 5}.NextStart(200)), never);
}

} // namespace
} // namespace velmor
