#pragma once

#include "sandbox/world/Role.h"

namespace velmor::sandbox {

/// What a new role carries for the bag's screens: upgrade materials, some of them short, items to use, an item that is
/// newer than the realm, one that is used up, gems to combine and a gem in a socket.
void StockBags(Role& role);

} // namespace velmor::sandbox
