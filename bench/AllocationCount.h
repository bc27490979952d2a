#pragma once

#include <cstdint>

namespace velmor {

/// How often this thread has called `new` so far.
std::int64_t AllocationCount();

} // namespace velmor
