/*
 * Builds resource paths that vary with the language, after Locale::LanguageOf has mapped the raw
 * number to a UILanguage.
 */
#include "data/text/LocalizeHelper.h"

#include "base/Format.h"

namespace velmor::LocalizeHelper {

std::string GetExcelPath(std::string_view fileName, int language)
{
    const UILanguage known = Locale::LanguageOf(language);
    const std::string folder = known == UILanguage::VN ? "" : Format("{0}/", Locale::LanguageCode(known));
    return Format("{0}Excels/{1}", folder, fileName);
}

std::string GetUIPath(std::string_view path, int language)
{
    const UILanguage known = Locale::LanguageOf(language);
    // The language code is used twice: if it is "en", "Maps/7" becomes "en/Maps/7_en", while for
    // VN it stays "Maps/7".
    return known == UILanguage::VN ? std::string(path) : Format("{0}/{1}_{0}", Locale::LanguageCode(known), path);
}

std::string GetBattleMap(int mapId, int language)
{
    return GetUIPath(Format("Maps/{0}", mapId), language);
}

std::string GetBattleMapPath(int mapId)
{
    return GetBattleMap(mapId, Locale::LanguageId());
}

} // namespace velmor::LocalizeHelper
