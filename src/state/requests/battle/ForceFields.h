#pragma once

#include "framework/net/codec/FBEncode.h"

namespace velmor {

class ArmyForceParams;

/// Appends each troop under the key of its slot. Throws unless the force fills its slots from 0 without a gap.
FBEncode ForceFields(const ArmyForceParams& force, FBEncode fields = {});

} // namespace velmor
