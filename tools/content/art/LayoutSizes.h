#pragma once

#include "content/Diagnostics.h"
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

/// For each folder of sprites ("building"), the boxes in which controllers show its pictures, from a sheet of
/// Folder, Width and Height in screen units. A picture shown at a size that was not made is scaled at every first
/// opening, so the screens' own sizes are listed. A missing sheet lists none.
std::map<std::string, std::set<UnitBox>> SizesOfFolders(const Path& sheet, Diagnostics& faults);

/// The folder that a sprite name files its picture in: "building" for "building/10", "" for a name without one.
std::string FolderOf(const std::string& spriteName);

} // namespace velmor::content
