#pragma once

#include <cstdint>

namespace velmor {

/// How often this thread has called `new` so far: the allocations of C++ code, ours and the standard library's.
std::int64_t AllocationCount();

/// How often this thread has asked for heap memory so far, through `new` or through `malloc`, `calloc` and `realloc`,
/// which Qt's strings and lists use directly.
std::int64_t HeapAllocationCount();

} // namespace velmor
