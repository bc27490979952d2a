/*
 * Fills a force with a separate troop per base; a count of zero or less adds none.
 */
#include "state/models/battle/ArmyForceParams.h"

namespace velmor {

ArmyForceParams::ArmyForceParams(int numBases)
{
    for (int base = 0; base < numBases; ++base)
        entries.Set(base, MakeRef<PackTroopParams>(PackTroopParams::COUNT));
}

} // namespace velmor
