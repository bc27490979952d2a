#include "ui_common/shop/ArenaShopRow.h"

#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/LMShopInfo.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "data/text/TextData.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {

VELMOR_CONTROLLER(ArenaShopCell);
VELMOR_CONTROLLER(ArenaShopRow);

ArenaShopCell::ArenaShopCell() : cost(this, "cost"), giftCell(this, "giftCell") {}

void ArenaShopCell::Show(const LMShopInfo* shopInfo, int numBought, std::int64_t available)
{
    GetNode().SetActive(shopInfo != nullptr);
    if (!shopInfo)
        return;
    ShopId = shopInfo->id;
    itemName.SetText(TextData::getClientText(shopInfo->Name));
    cost->ShowCost(static_cast<int>(ResourceType::GuildCoin), shopInfo->NeedXu, available);
    numPurchaseAvailable.SetActive(shopInfo->DailyLimit > 0);
    if (shopInfo->DailyLimit > 0)
        numPurchaseAvailable.SetText(
            Format("{0} {1}", TextData::getClientText(Text::GuildShopRemaining), shopInfo->DailyLimit - numBought));
    giftCell->ShowGift(shopInfo->Reward);
}

void ArenaShopCell::Show(const ArenaShopInfo* shopInfo, int numBought, std::int64_t available)
{
    GetNode().SetActive(shopInfo != nullptr);
    if (!shopInfo)
        return;
    ShopId = shopInfo->id;
    itemName.SetText(shopInfo->Name);
    cost->ShowCost(shopInfo->NeedResType, shopInfo->NeedResQuantity, available);
    numPurchaseAvailable.SetActive(shopInfo->Max > 0);
    if (shopInfo->Max > 0)
        numPurchaseAvailable.SetText(
            Format("{0} {1}", TextData::getClientText(Text::GuildShopRemaining), shopInfo->Max - numBought));
    giftCell->ShowGift(shopInfo->Reward);
}

template <class Info>
void ArenaShopRow::ShowCells(int row, const Slots<const Info*>& rowShopData, const Slots<int>& numBoughts,
                             const Slots<std::int64_t>& available)
{
    Index = row;
    int slot = 0;
    for (ArenaShopCell& cell : cells) {
        const bool inRow = slot < Cells;
        cell.Show(inRow ? rowShopData[static_cast<size_t>(slot)] : nullptr,
                  inRow ? numBoughts[static_cast<size_t>(slot)] : 0, inRow ? available[static_cast<size_t>(slot)] : 0);
        ++slot;
    }
}

void ArenaShopRow::Show(int row, const Slots<const LMShopInfo*>& rowShopData, const Slots<int>& numBoughts,
                        const Slots<std::int64_t>& available)
{
    ShowCells(row, rowShopData, numBoughts, available);
}

void ArenaShopRow::Show(int row, const Slots<const ArenaShopInfo*>& rowShopData, const Slots<int>& numBoughts,
                        const Slots<std::int64_t>& available)
{
    ShowCells(row, rowShopData, numBoughts, available);
}

} // namespace velmor
