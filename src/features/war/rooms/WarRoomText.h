#pragma once

#include <cstdint>
#include <string>

namespace velmor::UIHelper {

/// "HH:mm" of a war's start, on the server's wall clock.
std::string WarClock(std::int64_t startAt);

} // namespace velmor::UIHelper
