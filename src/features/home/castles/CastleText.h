#pragma once

#include "base/Color.h"

#include <cstdint>
#include <string>

namespace velmor::UIHelper {

constexpr int MaxPopularity = 100;

/// Red up to 50, through orange at 75, to green at 100.
Color PopularityColor(int popularity);
/// The number in its colour.
std::string PopularityText(int popularity);

/// Red while any land lies unused.
std::string WasteLandText(std::int64_t land);

} // namespace velmor::UIHelper
