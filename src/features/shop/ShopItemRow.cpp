/*
 * Draws one row of an item shop from its entry in the shop table. The first reward of the entry
 * decides what is drawn: an item in a counted cell, an item as a plain icon, or a resource on its
 * own panel. The constructor pairs the resource types with their panels, and ShowItemShop turns
 * panels on or off on each fill.
 */
#include "features/shop/ShopItemRow.h"

#include "base/Format.h"
#include "data/ids/RewardKind.h"
#include "data/tables/shop/ShopInfo.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/InventoryItemCell.h"

namespace velmor {

VELMOR_CONTROLLER(ShopItemRow);

ShopItemRow::ShopItemRow() : itemCell(this, "itemCell")
{
    // The number is matched with the id of a resource reward. The string names the panel, and with
    // ".label" its amount, so type 4 binds "gold" and "gold.label".
    for (const auto& [type, id] : {std::pair{2, "turn"},
                                   {3, "food"},
                                   {4, "gold"},
                                   {24, "peasant"},
                                   {30, "shield"},
                                   {31, "bow"},
                                   {32, "elephant"},
                                   {33, "horse"},
                                   {34, "ship"}})
        resources.push_back({type, Node(this, id), Label(this, Format("{0}.label", id))});
}

void ShopItemRow::ShowItemShop(int row, int shopId)
{
    Index = row;
    const ShopInfo& shop = ShopInfo::Get(shopId);
    itemName.SetText(shop.Name);
    itemCash.SetText(StringHelper::FormatNumberDecimal(shop.Cash));
    itemDescription.SetText(shop.Des);

    // An entry without rewards reads as three zeros. A reward that is present needs a kind, an id
    // and an amount, or at() throws.
    const std::vector<int> first = shop.Reward.empty() ? std::vector<int>{0, 0, 0} : shop.Reward.front();
    const int kind = first.at(0), id = first.at(1), amount = first.at(2);
    const bool isItem = kind == RewardKind::Item;
    itemCell->GetNode().SetActive(isItem && amount > 1);
    itemCommon.SetActive(isItem && amount <= 1);
    if (isItem && amount > 1)
        itemCell->ShowItem(id, amount, false);
    else if (isItem)
        itemCommonIcon.SetSprite(UIHelper::GetItemIcon(id));
    // Unchosen panels are switched off too, so a row filled again drops its earlier resource.
    for (const ResourcePanel& resource : resources) {
        const bool chosen = kind == RewardKind::Resource && resource.type == id;
        resource.panel.SetActive(chosen);
        if (chosen)
            resource.amount.SetText(StringHelper::FormatNumber(amount));
    }
}

} // namespace velmor
