#pragma once

#include "data/text/Text.h"
#include "ui_common/text/GuildFunc.h"

#include <optional>
#include <string>
#include <string_view>

namespace velmor::UIHelper {

/// A line of the guild's log, "<Unix seconds>;<text>", as its time in grey and its text; a line of another shape
/// is shown as it stands.
std::string GuildLogLineContent(std::string_view log);

/// Why a guild's name may not be used, from what was typed and what the filter left of it; none for a good name.
std::optional<Text> GuildNameProblem(std::string_view typed, std::string_view filtered);

} // namespace velmor::UIHelper
