#pragma once

#include "ui_common/text/PopularityText.h"

#include <cstdint>
#include <string>

namespace velmor::UIHelper {

/// Red while any land lies unused.
std::string WasteLandText(std::int64_t land);

} // namespace velmor::UIHelper
