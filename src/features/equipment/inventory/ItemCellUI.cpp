/*
 * Fills the detail cell for one item from its table entry and the given count.
 */
#include "features/equipment/inventory/ItemCellUI.h"

#include "data/tables/items/ItemInfo.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/ItemText.h"

namespace velmor {

VELMOR_CONTROLLER(ItemCellUI);

void ItemCellUI::ShowItem(int itemId, int count) const
{
    itemIcom.SetSprite(UIHelper::GetItemIcon(itemId));
    const ItemInfo* item = UIHelper::SetItemInfo(itemId, {itemName, description, itemEffect});
    // A null entry hides the line in the same way as an empty effect text.
    effectLine.SetActive(item && !item->EffectDetail.empty());
    quanlity.SetText(StringHelper::FormatNumberDecimal(count));
}

} // namespace velmor
