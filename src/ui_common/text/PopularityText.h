#pragma once

#include "base/Color.h"

#include <string>

namespace velmor::UIHelper {

constexpr int MaxPopularity = 100;

/// Red up to 50, through orange at 75, to green at 100. A war's share of a guild's power is coloured so too.
Color PopularityColor(int popularity);
/// The number in its colour.
std::string PopularityText(int popularity);

} // namespace velmor::UIHelper
