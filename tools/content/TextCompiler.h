#pragma once

#include "content/Build.h"

namespace velmor::content {

/// The client, guide and extra texts of assets/texts.
void CompileTexts(Build& build);

/// Gathers the `qsTr` texts of assets/ui into "Translations/<tag>", one JSON object for each translated language.
void CompileLayoutTexts(Build& build);

} // namespace velmor::content
