#pragma once

#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/siege/ColoaCellModel.h"
#include "state/models/war/LMCLog.h"

namespace velmor {

/// One siege of the CoLoa castle: the guild that holds it defends, everybody else attacks.
class CoLoaSessionModel : public SyncModel {
public:
    CoLoaSessionModel();

    Field<int> Id{this, 0};
    /// Sent back with the next fetch, so that the server answers with the changes only.
    Field<int> DataVersion{this, 1};
    /// The start and the end of the fighting.
    Field<SyncArrayPrimive<int64_t>> StarTime{this, 6};
    Field<SyncArrayPrimive<int64_t>> RegisterTime{this, 7};
    Field<int> HealOfCastle{this, 9};
    Field<SyncMapModel<LMCLog>> Logs{this, 10};
    Field<SyncMapModel<ColoaCellModel>> Cells{this, 13};
    Field<int> MoveStep{this, 14};
    Field<int> OwnerGuildId{this, 16};
    /// The leading attackers: `WarlordId` is the guild's icon and `Power` its points.
    Field<SyncArrayObject<ArenaTopElement>> Top2Guilds{this, 17};
    /// When each protected player's buff ends.
    Field<SyncMapPrimitive<int>> BuffProtect{this, 18};
    Field<int> OwnerGuildIcon{this, 19};
    Field<int> MaxHp{this, 20};

    bool HasOwner() const { return OwnerGuildId() > 0; }

    CoLoaSide SideOf(int guildId) const
    {
        return HasOwner() && guildId == OwnerGuildId() ? CoLoaSide::Defender : CoLoaSide::Attacker;
    }
};

} // namespace velmor
