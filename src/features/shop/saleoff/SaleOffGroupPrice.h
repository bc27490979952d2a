#pragma once

namespace velmor {

/// Where a sale-off panel learns what its offers cost and which are sold. Groups: 0 hourly, 1 daily, 2 weekly.
class SaleOffGroupPrice {
public:
    /// The server's price for the offer at that position, or 0 for the table's.
    virtual int SaleOffPrice(int group, int index) const = 0;
    virtual bool IsSaleOffSold(int group, int saleId) const = 0;

protected:
    ~SaleOffGroupPrice() = default;
};

} // namespace velmor
