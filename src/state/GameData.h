#pragma once

#include "data/DesignData.h"

namespace velmor {

/// Loads the texts and tables of the selected language, and renews what the rules derive from them.
[[nodiscard]] std::optional<LoadError> LoadGameData(const Resources& resources);

} // namespace velmor
