#pragma once

#include "content/Files.h"

#include <map>
#include <set>
#include <string>
#include <utility>

namespace velmor::content {

/// A box in screen units that a layout gives a picture that it names.
using UnitBox = std::pair<double, double>;

/// For each sprite that a layout names outright ("icon/close"), the boxes of the elements that show it with a size
/// written as numbers. Sprites chosen by a controller are not found: they are served by the standard sizes.
std::map<std::string, std::set<UnitBox>> SizesInLayouts(const Path& layoutsFolder);

} // namespace velmor::content
