/*
 * Lays a list of sale ids over the fixed cells of one panel and keeps the panel's countdown. The
 * owner calls Refresh with new ids and a price source, then RefreshTimer as time passes; taps
 * travel back to it as cell positions.
 */
#include "features/shop/saleoff/ShopSaleOffGroup.h"

#include "data/tables/shop/SaleOffInfo.h"
#include "features/shop/saleoff/SaleOffGroupPrice.h"
#include "features/shop/saleoff/SaleoffItemCell.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(ShopSaleOffGroup);

void ShopSaleOffGroup::OnCreate()
{
    // Each handler looks up OnSelect when the tap comes, so the owner may assign it after the
    // buttons are connected.
    for (int i = 0; i < saleoffItems.Count(); ++i)
        saleoffItems[i].Select.OnClick().Add(Owned([this, i] { OnSelect(i); }));
}

void ShopSaleOffGroup::Refresh(std::int64_t timeRefresh, const SyncArrayPrimive<int>& saleoffIds,
                               const SaleOffGroupPrice& source)
{
    nextRefreshAt = timeRefresh;
    for (int i = 0; i < saleoffItems.Count(); ++i) {
        SaleoffItemCell& cell = saleoffItems[i];
        const int saleId = saleoffIds[i];
        const int price = source.SaleOffPrice(saleGroup, i);
        // A price below 0 is none that could be paid.
        const bool offered = SaleOffInfo::Contains(saleId) && price >= 0;
        cell.SetActive(offered);
        if (offered)
            cell.Show(saleId, price, source.IsSaleOffSold(saleGroup, saleId));
    }
}

void ShopSaleOffGroup::RefreshTimer(std::int64_t now) const
{
    // Past the refresh time the difference is negative, so a refresh at 100 seen at 105 gives 0
    // instead of -5.
    refreshTimer.SetText(UIHelper::RunningTimer5(std::max<std::int64_t>(nextRefreshAt - now, 0)));
}

} // namespace velmor
