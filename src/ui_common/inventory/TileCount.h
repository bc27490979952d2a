#pragma once

#include <cstdint>
#include <string>

namespace velmor::UIHelper {

/// A count on an item or gem tile: in full with its digits grouped, and shortened only from a million on, where
/// the full figure no longer fits the tile at a readable size.
std::string TileCount(std::int64_t count);

} // namespace velmor::UIHelper
