#include "state/rules/shop/SaleOffPrice.h"

#include "data/tables/shop/SaleOffInfo.h"

#include <algorithm>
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
    return static_cast<int>((int64_t{originalCash} - price) * 100 / originalCash);
}

} // namespace velmor::DataHelper
