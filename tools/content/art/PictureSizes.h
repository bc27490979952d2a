#pragma once

#include "content/art/LayoutSizes.h"
#include "engine/resources/PictureBaking.h"

#include <set>
#include <vector>

namespace velmor::content {

/// The sizes in pixels at which a picture of that size in units is baked: its own size and its halvings down to the
/// smallest icon, twice its size where a screen can show that much of it, and the size that each box of a layout
/// shows it at, at the density of every screen shape that the game is laid out for. Between two of these, the client
/// scales the larger down.
std::vector<PixelSize> SizesToBake(double nativeWidth, double nativeHeight, const std::set<UnitBox>& boxes);

} // namespace velmor::content
