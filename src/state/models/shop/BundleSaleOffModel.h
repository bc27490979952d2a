/*
 * Holds the synced state of one bundle offer: its contents, prices, purchase count and limit, and
 * times.
 */
#pragma once

#include "framework/sync/SyncModel.h"
#include "state/models/rewards/GiftPack.h"

namespace velmor {

class BundleSaleOffModel : public SyncModel {
public:
    BundleSaleOffModel();

    // The field numbers skip 1, so they must not be renumbered by position.
    Field<int64_t> NextRefreshAt{this, 0};
    /// 0 when it is not set.
    Field<int64_t> ExpireAt{this, 2};
    Field<int> NumBought{this, 3};
    Field<int> OriginalCash{this, 4};
    Field<int> SaleOffCash{this, 5};
    Field<int> NumBuyMax{this, 6};
    Field<GiftPack> Rewards{this, 7};
    Field<int> BundleId{this, 8};
};

} // namespace velmor
