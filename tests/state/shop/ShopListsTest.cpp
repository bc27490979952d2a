/*
 * Checks the cash price of missing VIP experience: zero points cost nothing, while a single point
 * already costs one whole cash.
 */
#include "state/rules/shop/ShopLists.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(ShopLists, MissingVipExperienceIsPricedRoundedUp)
{
    const struct {
        int exp, cash;
    } cases[] = {{150, 14}, {100, 9}, {1, 1}, {0, 0}, {740, 67}};
    for (const auto& [exp, cash] : cases)
        EXPECT_EQ(DataHelper::CashFromVIPExp(exp), cash) << exp;
}

} // namespace
} // namespace velmor
