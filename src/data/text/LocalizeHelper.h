#pragma once

#include "data/Locale.h"

#include <string>
#include <string_view>

/// The first language has the plain resource paths; every other has a folder, and its layouts also a suffix.
namespace velmor::LocalizeHelper {

std::string GetExcelPath(std::string_view fileName, int language = Locale::LanguageId());
std::string GetUIPath(std::string_view path, int language = Locale::LanguageId());
std::string GetBattleMap(int mapId, int language);
std::string GetBattleMapPath(int mapId);

} // namespace velmor::LocalizeHelper
