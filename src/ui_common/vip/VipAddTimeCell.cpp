/*
 * Fills one list row with an item's icon, texts and owned count, then lets the price and that
 * count decide which of the two buttons shows.
 */
#include "ui_common/vip/VipAddTimeCell.h"

#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/ItemText.h"

namespace velmor {

VELMOR_CONTROLLER(VipAddTimeCell);

void VipAddTimeCell::Show(int row, int itemId, int count, int costCash)
{
    Index = row;
    itemIcon.SetSprite(UIHelper::GetItemIcon(itemId));
    UIHelper::SetItemInfo(itemId, {.Name = itemName, .Description = description, .EffectDetail = effect});
    quanlity.SetText(TextData::getClientText(Text::OwnedCount, StringHelper::FormatNumberDecimal(count)));
    // Without a price the use button stays visible at a count of 0, only disabled, and the cash
    // label is left as it was.
    if (costCash < 0) {
        ObjBtnBuy.SetActive(false);
        ObjBtnUse.SetActive(true);
        ObjBtnUse.SetEnableButton(count > 0);
        return;
    }
    ObjBtnUse.SetActive(count > 0);
    ObjBtnBuy.SetActive(count <= 0);
    cash.SetText(StringHelper::FormatNumberDecimal(costCash));
}

} // namespace velmor
