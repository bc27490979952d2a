/*
 * Checks text handling on Vietnamese samples, MD5 digits and calendar arithmetic.
 */
#include "engine/core/DateTime.h"
#include "engine/text/Md5.h"
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

#include <limits>

namespace velmor {
namespace {

TEST(Unicode, NormalisesAndChangesCaseBeyondAscii)
{
    // The marks come in the wrong canonical order; the dot below sorts before the circumflex, as
    // the decomposed form shows.
    EXPECT_EQ(Unicode::Compose("e\u0302\u0323"), "\u1EC7");
    EXPECT_EQ(Unicode::Decompose("\u1EC7"), "e\u0323\u0302");
    EXPECT_EQ(Unicode::ToUpper("Đại việt"), "ĐẠI VIỆT");
    EXPECT_TRUE(Unicode::EqualsIgnoreCase("ĐẠI", "đại"));
    EXPECT_FALSE(Unicode::EqualsIgnoreCase("dai", "đại"));
}

TEST(Unicode, SortsLikeADictionary)
{
    EXPECT_LT(Unicode::Compare("archer", "Bastion"), 0);
    // By code point "Ấ" would come after "B", and in the line above "B" before "a".
    EXPECT_LT(Unicode::Compare("Ấn", "Binh"), 0);
    EXPECT_LT(Unicode::Compare("", "a"), 0);
    EXPECT_EQ(Unicode::Compare("Keep", "Keep"), 0);
}

TEST(Md5, GivesLowerCaseDigits)
{
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(DateTime, CountsCalendarDaysAndSurvivesAnyTimestamp)
{
    const DateTime leapDay = DateTime::FromSeconds(1'709'197'507);
    EXPECT_EQ(leapDay.ToString("dd/MM/yyyy HH:mm:ss, d.M.yy H"), "29/02/2024 09:05:07, 29.2.24 9");
    EXPECT_EQ(leapDay.DayOfWeek(), 4);
    // At(12) also clears the minutes and seconds, and the day after 29 February is 1 March.
    EXPECT_EQ(leapDay.At(12).AddDays(1), (DateTime{2024, 3, 1, 12}));
    EXPECT_EQ(DateTime::FromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));
    // A timestamp far beyond the calendar's range stops at year 9999 and does not overflow.
    EXPECT_EQ(DateTime::FromSeconds(std::numeric_limits<std::int64_t>::max()).Year, 9999);
}

} // namespace
} // namespace velmor
