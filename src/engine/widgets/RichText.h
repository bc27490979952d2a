#pragma once

#include "base/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's text markup: `<color=#RRGGBB>` or `<color=red>`, `<size=20>` or `<size=80%>`, `<b>`, `<i>`, `<u>`,
/// `<font=...>`, `<link=id>`, each with its closing tag, and `<sprite name="icon/gold">` or `<sprite=3>` (the sprite
/// "text/3"). Anything else is text.
namespace velmor::RichText {

/// A tag longer than this, its brackets included, is drawn as text.
inline constexpr std::size_t LongestTag = 400;

struct Style {
    std::optional<Color> color;
    /// In pixels; 0 is the label's own size.
    int size = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<std::string> link;

    bool operator==(const Style&) const = default;
};

/// A stretch of text in one style, or one sprite.
struct Run {
    Style style;
    std::string text;
    std::string sprite;
};

std::vector<Run> Parse(std::string_view richText, int labelSize);

/// Makes what a player typed show literally, in the text or in a link's id. Apply it once, at display.
std::string Escape(std::string_view text);

/// Lightens a colour that would not read on a dark panel. Labels do it to every colour that code, data or a server
/// names.
Color Legible(Color color);

/// What a reader sees, without the styles.
std::string PlainText(std::string_view richText);

} // namespace velmor::RichText
