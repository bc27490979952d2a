/*
 * Packs a force into request fields by walking its slots in order and adding one integer array for
 * each.
 */
#include "state/requests/battle/ForceFields.h"

#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/PackTroopParams.h"

namespace velmor {

FBEncode ForceFields(const ArmyForceParams& force, FBEncode fields)
{
    for (int slot = 0; slot < force.Count(); ++slot)
        fields.addArrayInt(slot, force.GetTroop(slot)->Values());
    // The parameter is this function's own copy, so a caller's base fields stay as they were.
    return fields;
}

} // namespace velmor
