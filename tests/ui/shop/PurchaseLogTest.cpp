/*
 * Checks how a store's price text becomes an amount in dollars and how pack ids are rewritten for
 * the log.
 */
#include "features/shop/payment/NativePacks.h"

#include <gtest/gtest.h>

namespace velmor {
namespace {

TEST(PurchaseLog, OnlyAPriceWrittenAsANumberAndUsdIsLogged)
{
    // The currency may stand on either side, with or without a space, but a bare sign, another
    // currency or trailing words yield no price.
    const std::pair<const char*, std::optional<float>> cases[] = {
        {"19.99 USD", 19.99f},      {"USD 4.99", 4.99f},   {"0.99USD", 0.99f}, {"$0.99", std::nullopt},
        {"4.99 EUR", std::nullopt}, {"USD", std::nullopt}, {"", std::nullopt}, {"1.5 USD extra", std::nullopt},
    };
    for (const auto& [name, price] : cases)
        EXPECT_EQ(PriceInUsd(name), price) << name;
}

TEST(PurchaseLog, TheSecondCashPackIsLoggedAsTheFirst)
{
    EXPECT_EQ(LoggedPackId("gems_cash2_large"), "gems_cash_large");
    EXPECT_EQ(LoggedPackId("cash2_cash2"), "cash_cash");
    EXPECT_EQ(LoggedPackId("pack_small"), "pack_small");
}

} // namespace
} // namespace velmor
