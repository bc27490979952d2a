#pragma once

namespace velmor::DataHelper {

struct SaleOffPrice {
    int OffPrice = 0;
    int OffPercent = 0;
};

/// `priceOff` is the server's price for the offer, or 0 for the table's. Throws for an unknown sale.
SaleOffPrice GetSaleOffInfo(int saleId, int priceOff);

/// Truncated, and 0 where there is no original price.
int DiscountPercent(int originalCash, int price);

} // namespace velmor::DataHelper
