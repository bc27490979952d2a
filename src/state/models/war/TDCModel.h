#pragma once

#include "framework/sync/SyncArrayObject.h"
#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapPrimitive.h"
#include "framework/sync/SyncModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/heroes/HeroModel.h"

namespace velmor {

/// The player's own state in a room of the DovavOzu war or the CoLoa siege.
class TDCModel : public SyncModel {
    static constexpr int MeritKey = 1;
    static constexpr int PeakMeritKey = 12;

public:
    /// Any other value is some other action.
    enum Action { Died, Moved };

    TDCModel();

    Field<ArmyForceParams> WarForce{this, 0};
    /// Merit earned in this war.
    Field<int> CongHuan{this, MeritKey};
    Field<int> Strong{this, 2};
    /// The player may not act before this time.
    Field<int64_t> LockTo{this, 3};
    Field<int> Position{this, 4};
    Field<SyncArrayObject<HeroModel>> WarHeroes{this, 5};
    /// Purchases paid with resources, by war shop id.
    Field<SyncMapPrimitive<int>> ResBoughtItems{this, 6};
    Field<int> RoomId{this, 7};
    /// The time from which each war item may be used again.
    Field<SyncMapPrimitive<int>> DelayItems{this, 8};
    Field<SyncMapPrimitive<int>> CashBoughtItems{this, 9};
    /// The `Action` that set the lock.
    Field<int> LastAction{this, 10};
    /// The start and the end of the war.
    Field<SyncArrayPrimive<int64_t>> WarTime{this, 11};
    Field<int> PeakCongHuan{this, PeakMeritKey};
    Field<bool> ViewOnly{this, 13};
    /// Held for this war only.
    Field<SyncMapPrimitive<int>> Items{this, 15};
    Field<int> TeamId{this, 17};
    Field<int> Title{this, 18};
    Field<int64_t> DiedAt{this, 19};
    Field<int> MaxStrong{this, 21};

    /// The team's profit comes with the map, not as sync data. `Version` stays as it is.
    void AddMerit(int gain);
};

} // namespace velmor
