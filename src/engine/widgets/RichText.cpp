/*
 * Turns tagged text into runs that each have one style or hold one sprite. `Parser` reads from
 * left to right: a tag it knows changes the current style, and everything else is appended as
 * characters, so an unknown or malformed tag shows as written. `PlainText` joins the text of the
 * same runs, and `Escape` is the counterpart of the entity decoding. `Legible` stands apart and
 * lightens colours that are too dark.
 */
#include "engine/widgets/RichText.h"

#include "base/Numbers.h"
#include "base/Strings.h"

#include <algorithm>
#include <charconv>

namespace velmor::RichText {
namespace {

constexpr int SmallestSize = 8;
constexpr int LargestSize = 120;

// The ampersand has to stay first, because `Escape` replaces in this order. Later in the list it
// would turn the "&lt;" just written into "&amp;lt;".
constexpr std::pair<std::string_view, char> Entities[] = {
    {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

/// Lighter than their names, to read well on dark panels.
constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"red", 0xFF5A48},    {"green", 0x4FE05A},  {"lime", 0x7CFF4F},  {"blue", 0x6CB4FF},
    {"yellow", 0xFFE14D}, {"orange", 0xFFA033}, {"white", 0xFFFFFF}, {"black", 0x000000},
    {"purple", 0xC98BFF}, {"grey", 0x9A9A9A},   {"gray", 0x9A9A9A},  {"cyan", 0x5FE6E6}};

// Changes ASCII letters only, so UTF-8 bytes pass untouched and the length stays the same.
std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c += 'a' - 'A';
    return lower;
}

/// Entities match in either case, because titles are upper-cased after their arguments were escaped.
char TakeCharacter(std::string_view& text)
{
    if (text.front() == '&')
        for (const auto& [entity, character] : Entities)
            if (Lower(text.substr(0, entity.size())) == entity) {
                // Decoded only once, and the result is never looked at as a tag: "&lt;b&gt;" shows
                // as <b>.
                text.remove_prefix(entity.size());
                return character;
            }
    // One byte, not one code point; the bytes of a longer UTF-8 character follow one by one into
    // the same run.
    const char character = text.front();
    text.remove_prefix(1);
    return character;
}

std::string Unescape(std::string_view text)
{
    std::string plain;
    while (!text.empty())
        plain += TakeCharacter(text);
    return plain;
}

std::optional<Color> ParseColor(std::string_view value)
{
    for (const auto& [name, rgb] : NamedColors)
        if (Lower(value) == name)
            return Color::Rgb(rgb);
    if (!value.starts_with('#'))
        return std::nullopt;
    std::string digits;
    // Up to four digits are the short form, each doubled: "#f80" becomes ff8800.
    for (const char digit : value.substr(1))
        digits.append(value.size() <= 5 ? 2 : 1, digit);
    // Without an alpha of its own the colour is opaque.
    if (digits.size() == 6)
        digits += "FF";
    std::uint32_t rgba = 0;
    const char* end = digits.data() + digits.size();
    // Digits of any other count, or a character that is not hexadecimal, make the value invalid.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, rgba, 16).ptr != end)
        return std::nullopt;
    return Color::Rgb(rgba >> 8).WithAlpha((rgba & 0xFF) / 255.f);
}

std::optional<int> ParseSize(std::string_view value, int labelSize)
{
    const bool percent = value.ends_with('%');
    const bool relative = value.starts_with('+') || value.starts_with('-');
    const std::optional<int> number = ParseInt(value.substr(0, value.size() - percent));
    if (!number)
        return std::nullopt;
    // For a label of size 20, "150%" gives 30, "-4" gives 16 and "30" gives 30. A percent sign
    // takes precedence over a leading sign.
    const double size = percent ? labelSize * (*number / 100.0) : (relative ? labelSize : 0.0) + *number;
    return Clamp(ToInt(size), SmallestSize, LargestSize);
}

// Dots are not among the characters allowed, so a name can spell neither ".." nor a file
// extension.
bool IsSpriteName(std::string_view name)
{
    return !name.empty() && !name.starts_with('/') &&
           Lower(name).find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_-/") == std::string::npos;
}

class Parser {
public:
    explicit Parser(int labelSize) : labelSize(labelSize) {}

    std::vector<Run> Parse(std::string_view text)
    {
        while (!text.empty()) {
            // The search stops at the next '<', so in "<<b>" the first one is text and the second
            // opens the tag. `LongestTag` bounds how far a lone '<' is followed.
            const std::size_t end = text.front() == '<' ? text.substr(0, LongestTag).find_first_of("<>", 1) : text.npos;
            if (end != text.npos && text[end] == '>' && ApplyTag(text.substr(1, end - 1)))
                text.remove_prefix(end + 1);
            else
                Append(TakeCharacter(text));
        }
        // Leaves the parser without its runs, so each text needs a new one.
        return std::move(runs);
    }

private:
    void Append(char character)
    {
        // A sprite's run stays without text, so characters after it need a run of their own. Tags
        // with nothing between them leave no empty run behind.
        if (styleChanged || runs.empty() || !runs.back().sprite.empty())
            runs.push_back({CurrentStyle()});
        styleChanged = false;
        runs.back().text += character;
    }

    Style CurrentStyle() const
    {
        return {.color = colors.empty() ? std::nullopt : std::optional(colors.back()),
                .size = sizes.empty() ? 0 : sizes.back(),
                .bold = bold > 0,
                .italic = italic > 0,
                .underline = underline > 0,
                .link = link};
    }

    bool ApplyTag(std::string_view tag)
    {
        // Without an equals sign this is the tag's length, which leaves the value empty.
        const std::size_t equals = std::min(tag.find('='), tag.size());
        std::string_view value = Trim(tag.substr(std::min(equals + 1, tag.size())));
        if (value.size() >= 2 && value.starts_with('"') && value.ends_with('"'))
            value = value.substr(1, value.size() - 2);
        const std::string name = Lower(tag.substr(0, equals));
        // The equals sign decides: "<color>" without a value goes to `Switch`, which refuses it,
        // and so it shows as text.
        const bool known = equals < tag.size() ? Open(name, value) : Switch(name);
        styleChanged |= known;
        return known;
    }

    bool Open(std::string_view name, std::string_view value)
    {
        if (name == "color")
            return Push(colors, ParseColor(value));
        if (name == "size")
            return Push(sizes, ParseSize(value, labelSize));
        // Links do not nest: a second one replaces the first, and one closing tag ends it.
        if (name == "link")
            link = Unescape(value);
        if ((name == "sprite" || name == "sprite index" || name == "sprite name") && IsSpriteName(value)) {
            // "sprite=coin" gives "text/coin", while "sprite name=ui/coin" keeps the name as it
            // is. The run carries the current style, so a sprite inside a link belongs to that
            // link.
            runs.push_back({CurrentStyle(), "", (name == "sprite name" ? "" : "text/") + std::string(value)});
            return true;
        }
        // The theme chooses the type, so a font tag changes nothing.
        return name == "link" || name == "font";
    }

    bool Switch(std::string_view name)
    {
        const bool closing = name.starts_with('/');
        name.remove_prefix(closing);
        // Counted so that nested tags work: in "<b><b>x</b>y</b>" the y is still bold. Stopping at
        // 0 keeps a stray closing tag from cancelling the next opening one.
        if (int* depth = name == "b" ? &bold : name == "i" ? &italic : name == "u" ? &underline : nullptr) {
            *depth = std::max(0, *depth + (closing ? -1 : 1));
            return true;
        }
        if (!closing)
            return false;
        if (name == "color" && !colors.empty())
            colors.pop_back();
        if (name == "size" && !sizes.empty())
            sizes.pop_back();
        if (name == "link")
            link.reset();
        // A closing tag with nothing open is still swallowed rather than shown.
        return name == "color" || name == "size" || name == "link" || name == "font";
    }

    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value)
    {
        // A value that did not parse leaves the stack alone, and the false returned makes the tag
        // show as text.
        if (value)
            stack.push_back(*value);
        return value.has_value();
    }

    int labelSize;
    std::vector<Run> runs;
    std::vector<Color> colors;
    std::vector<int> sizes;
    std::optional<std::string> link;
    int bold = 0;
    int italic = 0;
    int underline = 0;
    bool styleChanged = false;
};

} // namespace

std::vector<Run> Parse(std::string_view richText, int labelSize)
{
    return Parser(labelSize).Parse(richText);
}

std::string Escape(std::string_view text)
{
    std::string escaped(text);
    for (const auto& [entity, character] : Entities)
        escaped = Replace(escaped, {&character, 1}, entity);
    return escaped;
}

Color Legible(Color color)
{
    constexpr float DarkestLuma = 0.5f;
    const float luma = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    // The share of white that lifts the luma to exactly 0.5. Black needs 0.5 and becomes mid grey;
    // pure blue, with a luma of 0.114, needs 0.386 / 0.886, about 0.44.
    const float towardsWhite = Ratio(DarkestLuma - luma, 1 - luma);
    return {Lerp(color.r, 1, towardsWhite), Lerp(color.g, 1, towardsWhite), Lerp(color.b, 1, towardsWhite), color.a};
}

std::string PlainText(std::string_view richText)
{
    std::string plain;
    // The size given does not matter, as only the text is used. Sprites add nothing, since their
    // runs have none.
    for (const Run& run : Parse(richText, SmallestSize))
        plain += run.text;
    return plain;
}

} // namespace velmor::RichText
