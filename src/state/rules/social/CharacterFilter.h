#pragma once

#include <string>
#include <string_view>

namespace velmor::UIHelper {

/// The characters that the game's fonts can draw, in the current language.
std::u32string SupportedCharacters();

/// Keeps what the fonts can draw. An accented letter that they lack falls back to its base letter.
std::string FilterCharacters(std::string_view text, std::u32string_view supportedChars);
std::string FilterCharacters(std::string_view text);

} // namespace velmor::UIHelper
