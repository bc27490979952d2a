#pragma once

#include <cstdint>

namespace velmor::DataHelper {

/// The id of the highest warlord title that this glory reaches; 1 when it reaches none.
int GloryLevel(std::int64_t glory);

} // namespace velmor::DataHelper
