#pragma once

#include <cstdint>
#include <string>

namespace velmor::sandbox {

/// The news address's JSON: ids whose order as text differs from their order as numbers, and one long text.
std::string NewsList(int64_t now);

} // namespace velmor::sandbox
