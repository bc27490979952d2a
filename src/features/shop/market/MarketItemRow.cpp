/*
 * Fills one table row with two neighbouring listings. Each cell keeps the index of its listing in
 * the whole list, by which the owner of the table can find the record again on a click.
 */
#include "features/shop/market/MarketItemRow.h"

#include "base/Format.h"
#include "engine/widgets/RichText.h"
#include "framework/ui/StringHelper.h"
#include "state/models/shop/TradeRecord.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {

VELMOR_CONTROLLER(MarketItemCell);
VELMOR_CONTROLLER(MarketItemRow);

MarketItemCell::MarketItemCell() : equipCellUI(this, "equipCellUI") {}

void MarketItemCell::ShowItem(int index, const TradeRecord* record)
{
    Index = index;
    if (!record)
        return;
    equipCellUI->ShowEquipment(record->Equipment(), 0, false);
    cash.SetText(record->Price() < 0 ? std::string(UIHelper::UnknownMark)
                                     : StringHelper::FormatNumberDecimal(record->Price()));
    // The seller's name is another player's typing.
    seller.SetText(Format("<b>{0}</b>", RichText::Escape(UIHelper::ShortName(record->OwnerName()))));
    listedAt.SetText(UIHelper::Colored(
        Format("<i>{0}</i>", UIHelper::LocalTime(record->CreateAt()).ToString(DateFormat::Stamp)), TextColor::Note));
}

void MarketItemRow::ShowItems(int row, const TradeRecord& left, const TradeRecord* right)
{
    // Row 3 shows listings 6 and 7.
    Left().ShowItem(2 * row, &left);
    // Set on every call, as a row that had no right listing may now have one. With five listings
    // the third row has only a left one, and its hidden cell keeps its old index.
    Right().SetActive(right != nullptr);
    if (right)
        Right().ShowItem(2 * row + 1, right);
}

} // namespace velmor
