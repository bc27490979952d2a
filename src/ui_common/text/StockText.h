#pragma once

#include <cstdint>
#include <string>

namespace velmor::UIHelper {

/// A stock as a bar or a box shows it: nothing below zero, and shortened from a billion on, where the grouped
/// digits no longer fit; in trillions from a trillion on.
std::string StockText(std::int64_t amount);

} // namespace velmor::UIHelper
