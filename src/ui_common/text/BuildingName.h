#pragma once

#include <string>

namespace velmor::UIHelper {

/// Empty for a number that is no building type.
std::string BuildingName(int type);

} // namespace velmor::UIHelper
