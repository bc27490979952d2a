/*
 * Holds the shared helpers for rich text: wrapping text in colour tags, stripping tags, and
 * shortening and escaping names. It also converts colours between floats, packed numbers and hex
 * text, and looks up feature names.
 */
#include "ui_common/text/TextStyle.h"

#include "base/Numbers.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/RichText.h"

namespace velmor::UIHelper {

// Any rank outside 1 to 3, zero and negatives included, gets the common colour.
NamedColor RankColor(int rank)
{
    switch (rank) {
    case 1:
        return TextColor::RankFirst;
    case 2:
        return TextColor::RankSecond;
    case 3:
        return TextColor::RankThird;
    default:
        return TextColor::RankOther;
    }
}

std::string Colored(std::string_view richText, NamedColor color)
{
    return Format("<color={0}>{1}</color>", color.Text(), richText);
}

// The tag carries six digits, so the colour's alpha is dropped.
std::string Colored(std::string_view richText, Color color)
{
    return Format("<color={0}>{1}</color>", ToRGBHex(color), richText);
}

std::string RemoveRichTextFormat(std::string_view message)
{
    std::string plain;
    // Each round copies the text before a tag and skips past its end: "<b>5</b> x" becomes "5 x".
    // A "<" that is never closed, or a ">" with no "<" before it, stays in the text.
    for (;;) {
        const auto open = message.find('<');
        const auto close = message.find('>', open);
        if (close == std::string_view::npos)
            return plain.append(message);
        plain.append(message.substr(0, open));
        message.remove_prefix(close + 1);
    }
}

std::string FixStringName(std::string_view name)
{
    // Shortening comes before escaping, so a cut cannot land inside an escape and escapes do not
    // use up the length.
    return Format("<font=fixed-name>{0}</font>", RichText::Escape(ShortName(name)));
}

std::string ShortName(std::string_view name)
{
    // Counted in UTF-16 units, as typed names are; a cut never splits a surrogate pair. A character takes at most
    // four bytes, so a longer prefix than this already holds more units than are kept, and nothing past it is read.
    constexpr std::size_t EnoughBytes = 8 * (LongestShownName + 1);
    std::u16string units = Unicode::ToUtf16(name.substr(0, EnoughBytes));
    if (units.size() <= LongestShownName)
        return std::string(name);
    // One unit is given up for the ellipsis, which keeps the result within LongestShownName.
    std::size_t keep = LongestShownName - 1;
    // A high surrogate at the end would lose its partner, so it is dropped too.
    if (keep > 0 && units[keep - 1] >= 0xD800 && units[keep - 1] <= 0xDBFF)
        --keep;
    units.resize(keep);
    return Unicode::FromUtf16(units) + "\u2026";
}

std::uint8_t ToByte(float channel)
{
    // The fraction is cut, not rounded: 0.5 gives 127.5 and so 127.
    return Truncate<std::uint8_t>(Clamp(channel, 0.f, 1.f) * 255.f);
}

std::string ToRGBHex(Color color)
{
    return Format("#{0:X2}{1:X2}{2:X2}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

Color ToColor(std::uint32_t rrggbbaa)
{
    // 0xFFD40980 splits into the colour 0xFFD409 and the alpha 0x80, which is 128 / 255.
    return Color::Rgb(rrggbbaa >> 8).WithAlpha((rrggbbaa & 0xFF) / 255.f);
}

std::string GameFeatureName(int type)
{
    constexpr Text Names[] = {Text::FeatureEquipmentLevel, Text::FeatureEquipmentStars, Text::FeatureEquipmentQuality,
                              Text::FeatureGemSockets,     Text::FeatureHeroBinding,    Text::FeatureScouting,
                              Text::FeatureLimitBreak};
    // Types count from 1, so type 1 reads Names[0]; the array order must follow the type numbers.
    return type >= 1 && type <= std::ssize(Names) ? TextData::getClientText(Names[type - 1]) : std::string();
}

} // namespace velmor::UIHelper
