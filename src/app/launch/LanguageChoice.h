#pragma once

#include "data/Locale.h"

#include <optional>
#include <string>

/// The language that the player has chosen.
namespace velmor::LanguageChoice {

constexpr const char* PreferenceKey = "SelectedLanguage";

/// Nothing while the choice is open.
std::optional<UILanguage> SelectedLanguage();
/// The layouts follow at once. Tables and texts follow at the next patching.
void Select(UILanguage language);
/// Opens the choice again. The screens keep their language until it is made.
void Forget();

std::string LanguageName();

} // namespace velmor::LanguageChoice
