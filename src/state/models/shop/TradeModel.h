#pragma once

#include "framework/sync/SyncMapModel.h"
#include "framework/sync/SyncModel.h"
#include "state/models/rewards/GiftPack.h"
#include "state/models/shop/TradeRecord.h"

namespace velmor {

/// The player's own listings on the equipment market.
class TradeModel : public SyncModel {
public:
    TradeModel();

    Field<SyncMapModel<TradeRecord>> Records{this, 0};
    Field<SyncMapModel<GiftPack>> Benefit{this, 1};
};

} // namespace velmor
