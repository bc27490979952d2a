#pragma once

#include <string>

namespace velmor {

/// As both servers are told it: "1.4.12".
std::string ClientVersion();

} // namespace velmor
