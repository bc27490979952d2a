#pragma once

#include "base/Callback.h"
#include "framework/sync/SyncListInstance.h"
#include "framework/sync/SyncModel.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

class JackpotModel : public SyncModel {
public:
    JackpotModel();

    /// When the rewards are drawn anew.
    Field<int64_t> NextRefreshAt{this, 0};
    Field<int> FreeTickets{this, 2};
    /// The big prize.
    Field<int> CurCashReward{this, 5};
    /// The wheel's slots.
    Field<SyncListInstance<GiftPack>> Rewards{this, 8};

    /// Called after every sync.
    void SetDataSyncedEvent(Callback<const JackpotModel&> onSynced);
    void Sync(const MsgValue& value) override;

private:
    Callback<const JackpotModel&> onDataSynced;
};

} // namespace velmor
