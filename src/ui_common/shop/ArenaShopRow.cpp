/*
 * Turns goods from two shop tables into one common offer and shows them in the cells of a row. The
 * overloads that take a table row hide the cell when there is no good; otherwise they work out the
 * limit text and hand the offer to the overload that fills the widgets. A row passes its slots to
 * its cells by position, so good, bought count and available amount must share the same index.
 */
#include "ui_common/shop/ArenaShopRow.h"

#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/guild/LMShopInfo.h"
#include "data/tables/shop/ArenaShopInfo.h"
#include "data/text/TextData.h"
#include "framework/ui/StringHelper.h"
#include "ui_common/rewards/GiftItemCell.h"
#include "ui_common/rewards/GiftResourceCell.h"

namespace velmor {

VELMOR_CONTROLLER(ArenaShopCell);
VELMOR_CONTROLLER(ArenaShopRow);

ArenaShopCell::ArenaShopCell() : cost(this, "cost"), giftCell(this, "giftCell") {}

void ArenaShopCell::Show(const LMShopInfo* shopInfo, int numBought, std::int64_t available)
{
    GetNode().SetActive(shopInfo != nullptr);
    // Returns before `ShopId` is set, so a hidden cell keeps the id of the good it showed last.
    if (!shopInfo)
        return;
    // A limit of 0 or less means none, and the empty text then hides its label. With a limit of 5
    // and 2 bought, the text ends in 3.
    Show({.ShopId = shopInfo->id,
          .Name = TextData::getClientText(shopInfo->Name),
          .Reward = shopInfo->Reward,
          .Limit = shopInfo->DailyLimit > 0 ? Format("{0} {1}", TextData::getClientText(Text::GuildShopRemaining),
                                                     shopInfo->DailyLimit - numBought)
                                            : std::string(),
          .CostType = static_cast<int>(ResourceType::GuildCoin),
          .Cost = shopInfo->NeedXu,
          .Available = available});
}

void ArenaShopCell::Show(const ShopOffer& offer)
{
    // An earlier call without a good may have hidden the cell. As cells are reused, the optional
    // parts below are also switched both ways, not just on.
    GetNode().SetActive(true);
    ShopId = offer.ShopId;
    itemName.SetText(offer.Name);
    if (itemDescription) {
        itemDescription->SetActive(!offer.Description.empty());
        itemDescription->SetText(offer.Description);
    }
    cost->ShowCost(offer.CostType, offer.Cost, offer.Available);
    numPurchaseAvailable.SetActive(!offer.Limit.empty());
    numPurchaseAvailable.SetText(offer.Limit);
    ButtonBuy.SetGrey(offer.SoldOut);
    if (ButtonCash)
        ButtonCash->SetActive(offer.CashPrice.has_value());
    // Label and price are each optional, the one in the layout and the other in the offer, so both
    // are checked before use.
    if (cashCost && offer.CashPrice)
        cashCost->SetText(StringHelper::FormatNumberDecimal(*offer.CashPrice));
    // `optionCount` keeps its default here, so a single item still shows its amount.
    giftCell->ShowGift(offer.Reward);
}

void ArenaShopCell::Show(const ArenaShopInfo* shopInfo, int numBought, std::int64_t available)
{
    GetNode().SetActive(shopInfo != nullptr);
    if (!shopInfo)
        return;
    // Guards the sold-out test too: with a `Max` of 0, any bought count would otherwise reach it.
    // With a `Max` of 3 and 3 bought, 0 remain and the button turns grey.
    const bool limited = shopInfo->Max > 0;
    Show({.ShopId = shopInfo->id,
          .Name = shopInfo->Name,
          .Reward = shopInfo->Reward,
          .Limit = limited
                       ? Format("{0} {1}", TextData::getClientText(Text::GuildShopRemaining), shopInfo->Max - numBought)
                       : std::string(),
          .CostType = shopInfo->NeedResType,
          .Cost = shopInfo->NeedResQuantity,
          .Available = available,
          .SoldOut = limited && numBought >= shopInfo->Max});
}

// Both public overloads go through this template, so the two tables fill a row by the same rules.
template <class Info>
void ArenaShopRow::ShowCells(int row, const Slots<const Info*>& rowShopData, const Slots<int>& numBoughts,
                             const Slots<std::int64_t>& available)
{
    Index = row;
    int slot = 0;
    for (ArenaShopCell& cell : cells) {
        // The number of cells comes from the layout and may differ from the five slots. A sixth
        // cell has slot 5, which fails the test, so it gets null and hides, and the arrays are not
        // read past their end.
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
