#pragma once

#include "content/art/LayoutSizes.h"
#include "engine/resources/PictureBaking.h"

#include <set>
#include <string_view>
#include <vector>

namespace velmor::content {

/// The sizes in pixels at which the sprite's picture of that size in units is baked: its own size and its halvings
/// down to the smallest icon, the size that each box of a layout shows it at, and, for a backdrop or a picture that a
/// controller enlarges, up to twice its size where a screen shows that much of it; at the density of every screen
/// shape that the game is laid out for. Between two of these, the client scales the larger down.
std::vector<PixelSize> SizesToBake(std::string_view sprite, double nativeWidth, double nativeHeight,
                                   const std::set<UnitBox>& boxes);

} // namespace velmor::content
