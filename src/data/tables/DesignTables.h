#pragma once

#include "data/tables/Table.h"

#include <span>

namespace velmor {

/// Every design table, in the order of loading.
std::span<Table* const> DesignTables();

} // namespace velmor
