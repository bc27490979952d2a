#pragma once

#include "content/art/ArtBuild.h"

namespace velmor::content {

/// Makes an SVG picture for each line of the mappings: a style, filled in with icons and colours.
void ComposeSprites(ArtBuild& build, const Path& iconSet);

} // namespace velmor::content
