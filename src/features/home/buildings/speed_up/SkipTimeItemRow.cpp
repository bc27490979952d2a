/*
 * Draws one shop offer as a row with icon, name, price and stock. The item's id is read from the
 * offer's reward, so ShopId alone decides which item the row stands for.
 */
#include "features/home/buildings/speed_up/SkipTimeItemRow.h"

#include "data/tables/shop/ShopInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/icons/Icons.h"

namespace velmor {

VELMOR_CONTROLLER(SkipTimeItemRow);

int SkipTimeItemRow::ItemId() const
{
    // A reward reads kind, id, count.
    return ShopInfo::Get(ShopId).Reward.at(0).at(1);
}

void SkipTimeItemRow::RefreshInfo(int amount) const
{
    const ShopInfo& offer = ShopInfo::Get(ShopId);
    itemIcon.SetSprite(UIHelper::GetItemIcon(ItemId()));
    itemDesc.SetText(offer.Name);
    cost.SetText(StringHelper::FormatNumberDecimal(offer.Cash));
    itemAmount.SetText(TextData::getClientText(Text::OwnedCount, StringHelper::FormatNumberDecimal(amount)));
    // Exactly one button shows: Buy at a stock of 0, Use from 1 up.
    ButtonBuy.SetActive(amount <= 0);
    ButtonUse.SetActive(amount > 0);
}

} // namespace velmor
