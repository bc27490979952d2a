#pragma once

#include <string_view>

namespace velmor {

/// The number is stored in the preferences and indexes the values of an extra text.
enum class UILanguage { VN = 0, EN = 1, TW = 2, TL = 3 };

/// The language and the server's time zone, which the application chooses and everything below it reads.
namespace Locale {

constexpr int LanguageCount = 4;

/// An id that names no language, such as the -1 of "not chosen yet", acts as the first one.
UILanguage LanguageOf(int languageId);
/// "VN", "EN", "TW" or "TL".
std::string_view LanguageCode(UILanguage language);
/// The translation catalogue that the content tool writes for the language's layouts: "vi", "en", "tw" or "tl".
/// One that is absent leaves the layouts in English.
std::string_view CatalogueName(UILanguage language);

UILanguage Language();
/// Always 0 to 3.
int LanguageId();
void SetLanguageId(int languageId);

int TimeZoneShiftSeconds();
void SetTimeZoneShiftSeconds(int seconds);

} // namespace Locale

} // namespace velmor
