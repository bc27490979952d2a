#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"
#include "state/models/inventory/Equipment.h"

#include <vector>

namespace velmor {

class EquipmentTile;
class InventoryGridEquipmentUI;
class TradeRecord;

/// One of the player's own listings. It has no action.
class MerchantItemRow final : public Controller {
public:
    MerchantItemRow();

    void Show(int row, const TradeRecord& record);

    int Index = 0;

private:
    Child<EquipmentTile> equipCellUI;
    Label equipName{this, "equipName"};
    Label price{this, "price"};
    Label sellDate{this, "sellDate"};
};

/// Selling on the market: the pieces that may be listed, and the player's own listings against their limit.
class ShopTabMerchant final : public UIGroup {
public:
    static constexpr int MaxListings = 5;

    ShopTabMerchant();

    void RefreshInventory();
    void RefreshMerchant();
    /// The next showing builds both lists anew.
    void Clean();

private:
    void OnSwitch(bool active) override;
    void ShowSelectEquip(const Ref<Equipment>& equip);
    void ShowHelp();
    void ShowCount() const;

    Label currentSellingCount{this, "currentSellingCount"};
    TableView m_tableView{this, "m_tableView"};
    Child<InventoryGridEquipmentUI> gridInventory;
    Node objNoItem{this, "objNoItem"};
    Button buttonHelp{this, "buttonHelp", &ShopTabMerchant::ShowHelp};

    std::vector<Ref<TradeRecord>> merchantItems;
    int versionTradeData = 0;
    EquipmentList listEquipments;
    int versionInventory = 0;
    bool bound = false;
};

} // namespace velmor
