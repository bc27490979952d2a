#pragma once

#include "engine/Widgets.h"
#include "features/shop/saleoff/SaleoffItemCell.h"
#include "framework/sync/SyncArrayPrimive.h"

#include <cstdint>

namespace velmor {

class SaleOffGroupPrice;

/// One group of sale-offs with the time to its next rotation. Its cells come with the layout.
class ShopSaleOffGroup final : public Controller {
public:
    /// Cells whose offer has no row, as past the end of a short list, or whose price is below 0, are hidden.
    void Refresh(std::int64_t timeRefresh, const SyncArrayPrimive<int>& saleoffIds, const SaleOffGroupPrice& source);
    /// Stays at 0:00:00 from the refresh time until the new rotation arrives.
    void RefreshTimer(std::int64_t now) const;

    int SaleGroup() const { return saleGroup; }
    /// With the position of the tapped cell.
    Callback<int> OnSelect;

private:
    void OnCreate() override;

    const int saleGroup = Property<int>("saleGroup");
    Label refreshTimer{this, "refreshTimer"};
    List<SaleoffItemCell> saleoffItems{this, "saleoffItems"};
    std::int64_t nextRefreshAt = 0;
};

} // namespace velmor
