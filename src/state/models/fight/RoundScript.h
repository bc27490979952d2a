#pragma once

#include "framework/sync/SyncMapSyncObject.h"
#include "framework/sync/SyncModel.h"
#include "state/models/fight/CombatTurnPack.h"

namespace velmor {

/// The fight of one attacking troop against one defending troop.
class RoundScript : public SyncModel {
public:
    RoundScript();

    /// The slots of the two troops. The defender's is also the base being fought over.
    Field<int> AtkId{this, 0};
    Field<int> DefId{this, 1};
    /// Keyed 0, 1, 2... in the order they happen.
    Field<SyncMapSyncObject<CombatTurnPack>> Turns{this, 3};
};

} // namespace velmor
