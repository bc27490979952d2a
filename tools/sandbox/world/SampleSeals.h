#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Seals for the seal screens: three alike to fuse, one with open extra rows and an enchantment, and one on the
/// warlord.
void StockSeals(Role& role);

} // namespace velmor::sandbox
