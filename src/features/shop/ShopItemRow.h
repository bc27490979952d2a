#pragma once

#include "engine/Widgets.h"

namespace velmor {

class InventoryItemCell;

/// A good of an item shop, with its reward, its price and a buy button.
class ShopItemRow final : public Controller {
public:
    ShopItemRow();

    void ShowItemShop(int row, int shopId);

    int Index = 0;
    Button ButtonBuy{this, "buttonBuy"};

private:
    /// A resource with a panel of its own on the row.
    struct ResourcePanel {
        int type;
        Node panel;
        Label amount;
    };

    Label itemName{this, "itemName"};
    Label itemDescription{this, "itemDescription"};
    Label itemCash{this, "itemCash"};
    Child<InventoryItemCell> itemCell;
    Node itemCommon{this, "itemCommon"};
    Image itemCommonIcon{this, "itemCommon.picture"};
    std::vector<ResourcePanel> resources;
};

} // namespace velmor
