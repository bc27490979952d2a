#pragma once

#include "content/Build.h"

namespace velmor::content {

/// Copies the JSON files of assets/resources once they are known to be well formed.
void CopyJsonResources(Build& build);

} // namespace velmor::content
