#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncModel.h"

namespace velmor {

/// A rotating group of offers. Its lists hold ids of `SaleOffInfo`, in display order.
class TimedSaleOffModel : public SyncModel {
public:
    TimedSaleOffModel();

    Field<int64_t> NextRefreshAt{this, 0};
    /// Bought in the current rotation.
    Field<SyncArrayPrimive<int>> BoughtList{this, 2};

    bool IsSold(int saleId) const { return BoughtList().Contains(saleId); }
};

class HourlySaleOffModel : public TimedSaleOffModel {
public:
    HourlySaleOffModel();

    Field<SyncArrayPrimive<int>> SaleOffListIds{this, 3};
    Field<SyncArrayPrimive<int>> SaleOffListValues{this, 4};
    /// By position. 0 stands for the table's price.
    Field<SyncArrayPrimive<int>> SaleOffListPrices{this, 5};
};

/// Serves the weekly group too.
class DailySaleOffModel : public TimedSaleOffModel {
public:
    DailySaleOffModel();

    Field<SyncArrayPrimive<int>> SaleOffList{this, 3};
};

} // namespace velmor
