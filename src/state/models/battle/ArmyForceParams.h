#pragma once

#include "framework/sync/SyncMapSyncObject.h"
#include "state/models/battle/PackTroopParams.h"

namespace velmor {

/// A force: one troop for each base of a battle map, counted from 0.
class ArmyForceParams : public SyncMapSyncObject<PackTroopParams> {
public:
    static constexpr int MAX_TROOPS_SIZE = 6;

    ArmyForceParams() = default;
    /// An empty troop on each base.
    explicit ArmyForceParams(int numBases);

    /// Throws for a base without a troop.
    const Ref<PackTroopParams>& GetTroop(int base) const { return (*this)[base]; }
};

} // namespace velmor
