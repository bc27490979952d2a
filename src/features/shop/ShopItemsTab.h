#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

#include <vector>

namespace velmor {

class ShopItemRow;

/// The goods of one item shop. The list is read again from the table each time the tab is chosen.
class ShopItemsTab final : public UIGroup {
private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void BuyItemCell(const ShopItemRow& row);

    /// 2 upgrade, 3 resource, 4 special goods.
    const int handler = Property<int>("handler");
    TableView table{this, "table"};
    std::vector<int> listShopItems;
};

} // namespace velmor
