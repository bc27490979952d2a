#pragma once

#include "base/Color.h"
#include "ui_common/text/Palette.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace velmor {

namespace UIHelper {

/// What a value reads as when the tables cannot describe it, or when the server sent it out of its range.
inline constexpr std::string_view UnknownMark = "?";

/// Every colour tag goes through here, so that a named colour keeps its spelling.
std::string Colored(std::string_view richText, NamedColor color);
/// For a colour worked out at run time: "#RRGGBB".
std::string Colored(std::string_view richText, Color color);

/// The colour of a place in a ranking, counted from 1: the first three have their own.
NamedColor RankColor(int rank);

/// Drops everything from a "<" to the next ">", known tag or not.
std::string RemoveRichTextFormat(std::string_view message);

/// A name that a player typed, shown literally and in the font for names, and cut as `ShortName` cuts it. Do not
/// escape it first.
std::string FixStringName(std::string_view name);
/// The game lets a player choose at most 15 characters, and no name's field holds many more: a longer name from
/// the server is cut, with an ellipsis, so that it keeps to one line and costs no more than a short one.
inline constexpr std::size_t LongestShownName = 24;
std::string ShortName(std::string_view name);

std::uint8_t ToByte(float channel);
/// "#RRGGBB"
std::string ToRGBHex(Color color);
Color ToColor(std::uint32_t rrggbbaa);

/// What a research unlocks; empty for an unknown type.
std::string GameFeatureName(int type);

} // namespace UIHelper
} // namespace velmor
