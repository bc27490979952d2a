/*
 * Checks the price and percentage shown for a sale offer, first through the table and the server's
 * price, then at the ends of the int range.
 */
#include "state/rules/shop/SaleOffPrice.h"
#include "data/tables/shop/SaleOffInfo.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmor {

namespace {

TEST(SaleOffPrice, TheServersPriceComesBeforeTheTables)
{
    // A server price of 0 means none was sent, and the table's price is used. The result is at
    // least 1, the percentage is cut (10 of 30 gives 33), and an original price of 0 gives 0
    // percent instead of a division by zero. In the last row 1,500,000,000 * 100 needs more than
    // 32 bits.
    const struct {
        int original, tablePrice, serverPrice, price, percent;
    } cases[] = {
        {100, 70, 0, 70, 30}, {100, 70, 55, 55, 45}, {100, 0, 0, 1, 99},
        {30, 20, 0, 20, 33},  {0, 5, 0, 5, 0},       {2'000'000'000, 500'000'000, 0, 500'000'000, 75},
    };
    for (const auto& [original, tablePrice, serverPrice, price, percent] : cases) {
        SaleOffInfo sale;
        sale.id = 1;
        sale.OriginalCash = original;
        sale.RealCash = tablePrice;
        SaleOffInfo::Add(sale);
        const auto offer = DataHelper::GetSaleOffInfo(1, serverPrice);
        EXPECT_EQ(offer.OffPrice, price);
        EXPECT_EQ(offer.OffPercent, percent);
        // The table is shared by the whole program, so each case empties it before the next adds
        // id 1 again.
        SaleOffInfo::Clear();
    }
}

// A server may price an offer anywhere in the int range: the share then lies beyond it.
TEST(SaleOffPrice, APriceFarFromTheOriginalGivesAShareAtTheEndOfTheRange)
{
    // (25 - INT_MAX) * 100 / 25 is about -8.6 billion and is held at INT_MIN. In the other two
    // lines the subtraction alone already passes INT_MAX.
    EXPECT_EQ(DataHelper::DiscountPercent(25, INT_MAX), INT_MIN);
    EXPECT_EQ(DataHelper::DiscountPercent(1, -INT_MAX), INT_MAX);
    EXPECT_EQ(DataHelper::DiscountPercent(INT_MAX, -1), 100);
}

} // namespace

} // namespace velmor
