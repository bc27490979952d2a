/*
 * Fills a confirmation dialog for one sale-off and hands the player's consent back through a
 * stored callback, without sending any purchase itself. Show stores that callback, so it has to
 * run before the buy button is pressed.
 */
#include "features/shop/saleoff/ConfirmBuySaleOffUI.h"

#include "data/tables/shop/SaleOffInfo.h"
#include "data/text/TextData.h"
#include "features/shop/saleoff/SaleoffItemCell.h"
#include "ui_common/inventory/ItemText.h"
#include "ui_common/rewards/RewardRow.h"

namespace velmor {

VELMOR_CONTROLLER(ConfirmBuySaleOffUI);

ConfirmBuySaleOffUI::ConfirmBuySaleOffUI() : itemCell(this, "itemCell") {}

void ConfirmBuySaleOffUI::Show(int saleId, int offPrice, Callback<> buy, Callback<> onClose)
{
    onBuy = std::move(buy);
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    itemCell->Show(saleId, offPrice, false);
    const RewardRows& reward = SaleOffInfo::Get(saleId).Reward;
    // An offer with an empty reward list yields an empty span, because front() on an empty list is
    // undefined.
    const RewardRow first(reward.empty() ? std::span<const int>() : std::span<const int>(reward.front()));
    const bool isItem = first.Kind() == RewardKind::Item;
    itemDescription.SetActive(isItem);
    if (isItem)
        UIHelper::SetItemInfo(first.Id(), {.Name = itemName, .Description = itemDescription});
    else
        itemName.SetText(TextData::getClientText(Text::ShopSaleOffTab));
}

void ConfirmBuySaleOffUI::Buy()
{
    onBuy();
}

} // namespace velmor
