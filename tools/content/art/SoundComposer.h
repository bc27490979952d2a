#pragma once

#include "content/art/ArtBuild.h"

namespace velmor::content {

/// Makes a WAV clip "sound/NAME" for each sound of the score. Lines of one name play together.
void ComposeSounds(ArtBuild& build);

} // namespace velmor::content
