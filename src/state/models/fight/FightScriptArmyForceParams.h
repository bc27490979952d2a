#pragma once

#include "framework/sync/SyncMapSyncObject.h"
#include "state/models/battle/PackTroopParams.h"

namespace velmor {

/// A troop as it went into a battle.
class FightScriptPackTroopParams : public PackTroopParams {
public:
    int SoldierDMG() const { return At(7); }
    int SoldierHP() const { return At(8); }
};

/// One side's troops by slot, contiguous from 0.
class FightScriptArmyForceParams : public SyncMapSyncObject<FightScriptPackTroopParams> {
public:
    static constexpr int MAX_TROOPS_SIZE = 6;

    /// Throws for a missing slot.
    Ref<FightScriptPackTroopParams> GetTroop(int id) const { return (*this)[id]; }
};

} // namespace velmor
