/*
 * Draws one sale-off offer from its table row, for both the shop's panels and the purchase
 * confirmation. Only the first reward is pictured, by whichever of two child cells fits its kind,
 * and the price labels come from a shared rule that weighs the server's price against the table.
 */
#include "features/shop/saleoff/SaleoffItemCell.h"

#include "base/Format.h"
#include "data/tables/shop/SaleOffInfo.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "ui_common/inventory/InventoryItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"
#include "ui_common/rewards/RewardRow.h"

namespace velmor {

VELMOR_CONTROLLER(SaleoffItemCell);

SaleoffItemCell::SaleoffItemCell() : resourceCell(this, "resourceCell"), itemCell(this, "itemCell") {}

void SaleoffItemCell::Show(int saleId, int priceOff, bool isSold)
{
    const SaleOffInfo& sale = SaleOffInfo::Get(saleId);
    const RewardRow first(sale.Reward.empty() ? std::span<const int>() : std::span<const int>(sale.Reward.front()));
    const bool isResource = first.Kind() == RewardKind::Resource, isItem = first.Kind() == RewardKind::Item;
    // Both child cells are switched on every call, so a cell drawn again for another offer drops
    // the picture of the earlier one.
    resourceCell->SetActive(isResource);
    if (isResource)
        resourceCell->Show(first.Id(), first.Amount(), false);
    itemCell->SetActive(isItem);
    if (isItem)
        itemCell->ShowItem(first.Id(), first.Amount(), false);

    basePrice.SetText(Format("({0})", sale.OriginalCash));
    const DataHelper::SaleOffPrice price = DataHelper::GetSaleOffInfo(saleId, priceOff);
    saleoffPrice.SetText(Format("{0}", price.OffPrice));
    // The minus sign belongs to the format: 30 reads "-30%", while -10 would read "--10%" if its
    // parent were not hidden.
    saleoffPercent.SetText(Format("-{0}%", price.OffPercent));
    // A price above the original is no discount at all.
    saleoffPercent.Parent().SetActive(price.OffPercent >= 0);
    objSold.SetActive(isSold);
}

} // namespace velmor
