/*
 * Splits, joins, trims and parses text, and converts it between UTF-8 and code points. Nothing is
 * kept between calls. Decoding, UTF-16 counting and UTF-16 cutting share one step that takes a
 * character off the front of a view, so they agree on where a character ends and on how malformed
 * bytes count. Replacing is a split followed by a join.
 */
#include "base/Strings.h"

#include <charconv>

namespace velmor {
namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text)
{
    text = Trim(text);
    // from_chars reads a minus but no plus, so one plus is dropped here. "+-5" keeps its plus and
    // so fails instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Integer value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The view must not be empty. Each call takes at least one byte, which is what ends the callers'
// loops.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    if (lead < 0xC2 || lead > 0xF4)
        return ReplacementCharacter;
    const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    // The mask keeps the lead byte's payload. E2 82 AC has two following bytes, so E2 & 0F gives
    // 2, then 0x82, then 0x20AC.
    char32_t character = lead & (0x3F >> following);
    for (int index = 0; index < following; ++index) {
        // The byte that breaks the sequence stays in the view, so the next call reads it as a lead
        // byte and no valid character is lost.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return ReplacementCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // The smallest value that needs each length; anything below it is an overlong form, such as
    // C0-style padding of a short character.
    constexpr char32_t Smallest[] = {0, 0x80, 0x800, 0x10000};
    const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < Smallest[following] || character > 0x10FFFF || surrogate ? ReplacementCharacter : character;
}

int Utf16Units(char32_t character)
{
    return character > 0xFFFF ? 2 : 1;
}

} // namespace

std::vector<std::string> Split(std::string_view text, std::string_view separator)
{
    std::vector<std::string> pieces;
    // An empty separator would match forever at 0, so it gives the whole text as one piece. "a,,b"
    // gives "a", "" and "b".
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string joined;
    for (std::size_t index = 0; index < pieces.size(); ++index)
        joined.append(index == 0 ? "" : separator).append(pieces[index]);
    return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    return Join(Split(text, from), to);
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(WhiteSpace) - first + 1);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseInteger<int>(text);
}

std::optional<std::int64_t> ParseLong(std::string_view text)
{
    return ParseInteger<std::int64_t>(text);
}

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view text)
{
    constexpr unsigned LeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t character : text) {
        const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
        bytes += static_cast<char>(LeadBits[following] | character >> (6 * following));
        for (int index = following - 1; index >= 0; --index)
            bytes += static_cast<char>(0x80 | (character >> (6 * index) & 0x3F));
    }
    return bytes;
}

int Utf16Length(std::string_view text)
{
    int units = 0;
    while (!text.empty())
        units += Utf16Units(TakeCharacter(text));
    return units;
}

std::string Utf16Prefix(std::string_view text, int units)
{
    std::string_view rest = text;
    std::size_t kept = 0;
    // A character that does not fit turns the budget negative before its bytes are kept: with 2
    // units, "a" and then a surrogate pair leave 1, then -1, so only "a" stays.
    while (!rest.empty() && (units -= Utf16Units(TakeCharacter(rest))) >= 0)
        kept = text.size() - rest.size();
    return std::string(text.substr(0, kept));
}

} // namespace velmor
