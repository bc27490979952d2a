#pragma once

#include <cstdint>
#include <string>

namespace velmor::StringHelper {

/// Shortened from ten thousand on: 9,999, 12.3k, 1.23M.
std::string FormatNumber(int64_t num);

/// In full, with the digits grouped: 1,234,567.
std::string FormatNumberDecimal(int64_t num);

} // namespace velmor::StringHelper
