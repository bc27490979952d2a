#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// Heroes at each rebirth count below the last, and a free piece for each slot and a seal.
void AddHeroDetailCases(Role& role);

} // namespace velmor::sandbox
