#pragma once

#include "framework/sync/SyncMapPrimitive.h"
#include "state/models/castles/CastleModel.h"

namespace velmor {

class UserCastles : public SyncModel, private Owner {
public:
    UserCastles();

    Field<SyncMapModel<CastleModel>> OccupiedCastles{this, 0};
    /// Campaign wins against each unlocked castle, occupied ones included.
    Field<SyncMapPrimitive<int>> InProgressCastles{this, 3};

    /// Handed to each castle as it arrives, so set it before the first sync.
    BuildingLevelCallback OnBuildingLevelUpdated;
};

} // namespace velmor
