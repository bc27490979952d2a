#pragma once

#include "engine/Widgets.h"

namespace velmor {

class GiftResourceCell;
class InventoryItemCell;

/// An offer: the first thing it holds, its price before and after the discount, and whether it is sold.
class SaleoffItemCell final : public Controller {
public:
    SaleoffItemCell();

    /// `priceOff` is the server's price, or 0 for the table's. Throws for a sale that has no row.
    void Show(int saleId, int priceOff, bool isSold);

    /// The whole cell.
    Button Select{this, ""};

private:
    Child<GiftResourceCell> resourceCell;
    Child<InventoryItemCell> itemCell;
    Label basePrice{this, "basePrice"};
    Label saleoffPrice{this, "saleoffPrice"};
    Label saleoffPercent{this, "saleoffPercent"};
    Node objSold{this, "objSold"};
};

} // namespace velmor
