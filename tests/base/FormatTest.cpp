/*
 * Tests number formatting, number parsing and the conversions between UTF-8 and UTF-16 lengths,
 * chiefly at their limits.
 */
#include "base/Format.h"
#include "base/Strings.h"

#include <gtest/gtest.h>

using namespace velmor;

TEST(Format, PrintsNumbersInEachStyle)
{
    EXPECT_EQ(Format("{0:00}:{1:D3} {2:X2} {3:X}", 7, -5, 10, -1), "07:-005 0A FFFFFFFF");
    // Floats print with at most seven significant digits, so 16777216 ends in 20.
    EXPECT_EQ(Format("{0} {1} {2} {3}", 0.1f, 1234.5678f, 1e-3f, 16777216.f), "0.1 1234.568 0.001 16777220");
    // The float nearest 2.675 lies slightly below it and still rounds up to 2.68; a value that
    // rounds to zero loses its minus sign.
    EXPECT_EQ(Format("{0:0.##} {1:0.0} {2:F1} {3:0.#}", 2.675f, 9.96f, 0.25f, -0.01f), "2.68 10.0 0.3 0");
    EXPECT_EQ(Format("{0:N0} {1:#,##0}", 1234567, INT64_MIN), "1,234,567 -9,223,372,036,854,775,808");
}

TEST(Format, CopiesWhatItCannotFill)
{
    EXPECT_EQ(Format("{{{0}}} {1} {x} {-1} { {0", "a"), "{a} {1} {x} {-1} { {0");
    // Text that was filled in is not searched for placeholders again.
    EXPECT_EQ(Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(Strings, ParsesOnlyWholeNumbersThatFit)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* bad : {"", "-", "+-1", "12.5k", "2147483648"})
        EXPECT_EQ(ParseInt(bad), std::nullopt) << bad;
}

TEST(Strings, CountsUtf16UnitsAndNeverCutsACharacter)
{
    const std::string text = "ế😀a";
    EXPECT_EQ(Utf16Length(text), 4);
    // The first letter takes one unit and the emoji two, so a limit of 2 stops before the emoji.
    EXPECT_EQ(Utf16Prefix(text, 2), "ế");
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // A sequence cut short and an encoded surrogate each become one replacement character, and the
    // "z" between them survives.
    EXPECT_EQ(DecodeUtf8("\xE1\x80z\xED\xA0\x80"), U"\uFFFDz\uFFFD");
}
