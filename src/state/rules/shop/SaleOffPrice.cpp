#include "state/rules/shop/SaleOffPrice.h"

#include "data/tables/shop/SaleOffInfo.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace velmor::DataHelper {

SaleOffPrice GetSaleOffInfo(int saleId, int priceOff)
{
    const SaleOffInfo& sale = SaleOffInfo::Get(saleId);
    const int price = priceOff != 0 ? priceOff : std::max(sale.RealCash, 1);
    return {price, DiscountPercent(sale.OriginalCash, price)};
}

int DiscountPercent(int originalCash, int price)
{
    if (originalCash == 0)
        return 0;
    // Prices far apart give a share beyond any int; it stays at the nearest end rather than wrapping round.
    return static_cast<int>(
        std::clamp<int64_t>((int64_t{originalCash} - price) * 100 / originalCash, INT_MIN, INT_MAX));
}

} // namespace velmor::DataHelper
