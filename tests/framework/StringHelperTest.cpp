/*
 * Checks the short and the full form of the same amounts.
 */
#include "framework/ui/StringHelper.h"

#include <gtest/gtest.h>
#include <limits>

namespace velmor {

namespace {

TEST(StringHelper, ShortensAndGroupsAmounts)
{
    // Amounts below 10,000 stay in full. 12,340 keeps two decimals and 123,456 one. The unit is
    // chosen before rounding, so 999,999 becomes 1000k and not 1M. The lowest int64_t has no
    // positive counterpart in its type.
    const struct {
        int64_t value;
        const char* shortened;
        const char* full;
    } cases[] = {
        {0, "0", "0"},
        {9999, "9,999", "9,999"},
        {10000, "10k", "10,000"},
        {12340, "12.34k", "12,340"},
        {123456, "123.5k", "123,456"},
        {999999, "1000k", "999,999"},
        {1234567, "1.23M", "1,234,567"},
        {123456789, "123.5M", "123,456,789"},
        {5000000000, "5000M", "5,000,000,000"},
        {-5000, "-5,000", "-5,000"},
        {-25000, "-25k", "-25,000"},
        {std::numeric_limits<int>::min(), "-2147.5M", "-2,147,483,648"},
        {std::numeric_limits<int64_t>::min(), "-9223372036854.8M", "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, shortened, full] : cases) {
        EXPECT_EQ(StringHelper::FormatNumber(value), shortened);
        EXPECT_EQ(StringHelper::FormatNumberDecimal(value), full);
    }
}

} // namespace

} // namespace velmor
