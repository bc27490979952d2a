/*
 * Checks the bounds of seeded draws and the length of secure secrets.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace velmor {
namespace {

TEST(Random, WholeNumbersIncludeTheLowerBoundOnly)
{
    Random random(1);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(random.Range(-2, 2));
    EXPECT_EQ(seen, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(random.Range(5, 5), 5);
    // This span is 2^31, one more than an int can hold, yet the draw must stay below 0.
    EXPECT_LT(random.Range(std::numeric_limits<int>::min(), 0), 0);
}

TEST(Random, SecretsAreFullLengthAndDiffer)
{
    EXPECT_EQ(SecureRandomHex(16).size(), 32U);
    EXPECT_NE(SecureRandomHex(16), SecureRandomHex(16));
}

} // namespace
} // namespace velmor
