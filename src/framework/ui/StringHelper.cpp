/*
 * Turns integers into display text, shortened by the first table row whose `from` the magnitude
 * reaches, else grouped in full.
 */
#include "framework/ui/StringHelper.h"

#include "base/Format.h"

#include <cmath>

namespace velmor::StringHelper {

namespace {

struct Abbreviation {
    double from;
    double unit;
    const char* digits;
    const char* suffix;
};

// Largest `from` first, as the first match wins: 250,500 stops at 100'000 and gives 250.5k.
constexpr Abbreviation Abbreviations[] = {
    {100'000'000, 1'000'000, "0.#", "M"},
    {1'000'000, 1'000'000, "0.##", "M"},
    {100'000, 1'000, "0.#", "k"},
    {10'000, 1'000, "0.##", "k"},
};

} // namespace

std::string FormatNumber(int64_t num)
{
    const auto amount = static_cast<double>(num);
    // The magnitude decides, so a negative amount is shortened too.
    for (const Abbreviation& form : Abbreviations)
        if (std::abs(amount) >= form.from)
            return ToString(amount / form.unit, form.digits) + form.suffix;
    return FormatNumberDecimal(num);
}

std::string FormatNumberDecimal(int64_t num)
{
    return ToString(num, "#,##0");
}

} // namespace velmor::StringHelper
