#pragma once

#include <string>

namespace velmor::UIHelper {

/// What a guild research gives at a level, named: "Archer attack: +4%". Empty for a type or level without a row.
std::string GuildResearchEffect(int type, int level);
/// The value alone: "+4%".
std::string GuildNextResearchEffect(int type, int level);

} // namespace velmor::UIHelper
