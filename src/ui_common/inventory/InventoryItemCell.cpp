/*
 * Fills an item cell's icon and amount, where two fixed layout properties choose a plus sign and
 * whether name and count go into a detail text.
 */
#include "ui_common/inventory/InventoryItemCell.h"

#include "base/Format.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/ItemText.h"
#include "ui_common/inventory/TileCount.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryItemCell);

void InventoryItemCell::ShowItem(int itemId, std::int64_t count, bool optionCount) const
{
    itemIcon.SetActive(itemId > 0);
    if (itemId <= 0)
        return;
    itemIcon.SetSprite(UIHelper::GetItemIcon(itemId));
    // With `optionCount` a count of 1 hides the label and 2 shows it. A detail cell never shows
    // it.
    amount.SetActive(!detail && !(optionCount && count < 2));
    amount.SetText(Format(bounty ? "+{0}" : "{0}", UIHelper::TileCount(count)));
    if (detail) {
        const std::string name = UIHelper::ItemName(itemId);
        itemDetail.SetText(
            count == 1 ? name : Format("{0} {1}", name, UIHelper::Colored(Format("x{0}", count), TextColor::Green)));
    }
}

} // namespace velmor
