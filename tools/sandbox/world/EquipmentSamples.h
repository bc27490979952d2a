#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// What a new role carries for the equipment window: a legendary piece at level 50 with pieces of its set to feed its
/// limit break, one of them legendary, one with a gem that keeps it out, and a piece above level 30.
void AddEquipmentSamples(Role& role);

} // namespace velmor::sandbox
