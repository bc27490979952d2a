/*
 * Fills numbered placeholders in a text and prints numbers in the style a placeholder asks for.
 * FormatArguments walks the text once and passes what stands between braces to Substitute, which
 * picks the argument and has it print itself. A styled integer or a finite real is first turned
 * into decimal digits and its style text into a Style; Print then rounds, trims, pads and groups
 * those digits. Hexadecimal bypasses this path and works on the integer's bits.
 */
#include "base/Format.h"

#include "base/Strings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace velmor {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr int MaxPrecision = 99;

/// A number in decimal, so that rounding sees the digits a reader would and not their binary neighbour.
struct Decimal {
    bool negative = false;
    std::string whole;
    std::string fraction;
};

// The prefix and suffix only view the style text, so a Style must not outlive it.
struct Style {
    int minWhole = 1;
    int minFraction = 0;
    int maxFraction = MaxPrecision;
    bool grouped = false;
    std::string_view prefix;
    std::string_view suffix;
};

Decimal FromInteger(std::int64_t value)
{
    // The sign is cut from the text rather than the value negated, which would overflow for the
    // smallest 64-bit integer.
    return {value < 0, std::to_string(value).substr(value < 0 ? 1 : 0), ""};
}

Decimal FromReal(double value, int significantDigits)
{
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", significantDigits - 1, std::fabs(value));
    const std::string_view text = scientific;
    const std::size_t exponentAt = text.find('e');
    std::string digits;
    std::copy_if(text.begin(), text.begin() + exponentAt, std::back_inserter(digits),
                 [](char c) { return c >= '0' && c <= '9'; });
    // The exponent counts from behind the first digit, hence the added 1: 1234.5 prints as
    // 1.234500e+03 and its point is 4. For 0.05 the point is -1, so one zero goes in front and the
    // fraction becomes 05000000.
    int point = ParseInt(text.substr(exponentAt + 1)).value_or(0) + 1;
    if (point < 0) {
        digits.insert(0, -point, '0');
        point = 0;
    }
    digits.resize(std::max<std::size_t>(digits.size(), point), '0');
    return {value < 0, digits.substr(0, point), digits.substr(point)};
}

// Halves go away from zero because the sign plays no part. The carry runs leftwards through the
// fraction into the whole part: 9.99 to one place turns both remaining nines to zero, and the
// inserted 1 makes it 10.0.
void RoundHalfAway(Decimal& number, std::size_t places)
{
    if (number.fraction.size() <= places)
        return;
    bool carry = number.fraction[places] >= '5';
    number.fraction.resize(places);
    for (std::string* part : {&number.fraction, &number.whole})
        for (auto digit = part->rbegin(); carry && digit != part->rend(); ++digit) {
            carry = *digit == '9';
            *digit = carry ? '0' : static_cast<char>(*digit + 1);
        }
    if (carry)
        number.whole.insert(0, 1, '1');
}

std::string Print(Decimal number, const Style& style)
{
    RoundHalfAway(number, style.maxFraction);
    std::string& whole = number.whole;
    std::string& fraction = number.fraction;
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    // After trimming, zero has no digits left, so a value that rounds to it loses its minus: -0.4
    // under the picture `0` prints 0.
    const bool minus = number.negative && !(whole.empty() && fraction.empty());

    whole.insert(0, std::max(0, style.minWhole - static_cast<int>(whole.size())), '0');
    fraction.resize(std::max<std::size_t>(fraction.size(), style.minFraction), '0');
    // Grouping follows the padding, so that added zeros are grouped too: 12 under `0,000` prints
    // 0,012.
    if (style.grouped)
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(at, 1, ',');

    std::string text = minus ? "-" : "";
    text.append(style.prefix).append(whole);
    if (!fraction.empty())
        text.append(".").append(fraction);
    return text.append(style.suffix);
}

// Only a `0` demands a digit: `#,##0.0#` gives at least one whole digit, one or two decimals, and
// groups. Text before the first and after the last digit mark is printed around the number.
Style ParsePicture(std::string_view picture)
{
    const std::size_t first = picture.find_first_of("0#");
    if (first == std::string_view::npos)
        return {};
    const std::size_t end = picture.find_last_of("0#") + 1;
    const std::string_view digits = picture.substr(first, end - first);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::string_view whole = digits.substr(0, point);
    const std::string_view fraction = digits.substr(std::min(point + 1, digits.size()));
    return {.minWhole = static_cast<int>(std::ranges::count(whole, '0')),
            .minFraction = static_cast<int>(fraction.find_last_of('0') + 1),
            .maxFraction = static_cast<int>(fraction.size()),
            .grouped = whole.find(',') != std::string_view::npos,
            .prefix = picture.substr(0, first),
            .suffix = picture.substr(end)};
}

int Precision(std::string_view style, int fallback)
{
    return std::clamp(ParseInt(style.substr(1)).value_or(fallback), 0, MaxPrecision);
}

Style ParseStyle(std::string_view style)
{
    // The letter is tested before any picture, so a picture whose prefix starts with one of these
    // letters is not read as a picture.
    const char letter = style.empty() ? '\0' : style.front();
    if (letter == 'D' || letter == 'd')
        return {.minWhole = std::max(1, Precision(style, 1))};
    const bool grouped = letter == 'N' || letter == 'n';
    if (grouped || letter == 'F' || letter == 'f')
        return {.minFraction = Precision(style, 2), .maxFraction = Precision(style, 2), .grouped = grouped};
    return ParsePicture(style);
}

std::string Hexadecimal(std::int64_t value, int bytes, std::string_view style)
{
    // Keeps the argument's own width, so that a 32-bit -1 prints eight digits and not sixteen. The
    // width must be 1 to 8 bytes, since a shift by 64 is undefined.
    const unsigned long long mask = ~0ULL >> (64 - 8 * bytes);
    char text[MaxPrecision + 1];
    std::snprintf(text, sizeof text, style.front() == 'X' ? "%.*llX" : "%.*llx", std::max(1, Precision(style, 1)),
                  static_cast<unsigned long long>(value) & mask);
    return text;
}

/// `placeholder` is what stands between the braces.
std::optional<std::string> Substitute(std::string_view placeholder, std::span<const FormatArgument> arguments)
{
    const std::size_t colon = std::min(placeholder.find(':'), placeholder.size());
    const std::optional<int> index = ParseInt(placeholder.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(arguments))
        return std::nullopt;
    return arguments[*index].ToString(placeholder.substr(std::min(colon + 1, placeholder.size())));
}

} // namespace

std::string FormatArgument::ToString(std::string_view style) const
{
    if (kind == Kind::Text)
        return std::string(text);
    if (kind == Kind::Integer) {
        if (style.empty())
            return std::to_string(integer);
        if (style.front() == 'X' || style.front() == 'x')
            return Hexadecimal(integer, bytes, style);
        return Print(FromInteger(integer), ParseStyle(style));
    }
    // NaN and infinity print without digits or an exponent, which FromReal relies on, so they are
    // answered first.
    if (std::isnan(real))
        return "NaN";
    if (std::isinf(real))
        return real < 0 ? "-Infinity" : "Infinity";
    return Print(FromReal(real, bytes == sizeof(float) ? FloatDigits : DoubleDigits), ParseStyle(style));
}

std::string FormatArguments(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result;
    while (!format.empty()) {
        std::size_t used = 1;
        std::optional<std::string> filled;
        if (format.starts_with("{{") || format.starts_with("}}")) {
            used = 2;
        } else if (format.front() == '{') {
            // The search stops at an opening brace too: in `{a{0}` the first brace is copied as
            // text and `{0}` is still filled in.
            const std::size_t close = format.find_first_of("{}", 1);
            if (close != std::string_view::npos && format[close] == '}')
                filled = Substitute(format.substr(1, close - 1), arguments);
            if (filled)
                used = close + 1;
        }
        if (filled)
            result += *filled;
        else
            result += format.front();
        // Only the format is scanned further, so braces inside an inserted argument are not taken
        // for placeholders.
        format.remove_prefix(used);
    }
    return result;
}

} // namespace velmor
