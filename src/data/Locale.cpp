/*
 * Holds the selected language and the server's time shift in two plain globals with no locking.
 * Ids are forced into range when set, so the code lookups need no check of their own.
 */
#include "data/Locale.h"

#include <array>

namespace velmor::Locale {
namespace {

UILanguage selectedLanguage = UILanguage::VN;
int timeZoneShift = 0;

} // namespace

UILanguage LanguageOf(int languageId)
{
    return languageId >= 0 && languageId < LanguageCount ? static_cast<UILanguage>(languageId) : UILanguage::VN;
}

std::string_view LanguageCode(UILanguage language)
{
    // The order must follow the numbers of UILanguage, which index this array: TW is 2 and gives
    // "TW". A value outside the enum makes at() throw.
    constexpr std::array<std::string_view, LanguageCount> codes{"VN", "EN", "TW", "TL"};
    return codes.at(static_cast<std::size_t>(language));
}

std::string_view CatalogueName(UILanguage language)
{
    constexpr std::array<std::string_view, LanguageCount> names{"vi", "en", "tw", "tl"};
    return names.at(static_cast<std::size_t>(language));
}

UILanguage Language()
{
    return selectedLanguage;
}

int LanguageId()
{
    return static_cast<int>(selectedLanguage);
}

void SetLanguageId(int languageId)
{
    selectedLanguage = LanguageOf(languageId);
}

int TimeZoneShiftSeconds()
{
    return timeZoneShift;
}

void SetTimeZoneShiftSeconds(int seconds)
{
    timeZoneShift = seconds;
}

} // namespace velmor::Locale
