/*
 * Shows one page of market listings and lets the player buy from it. The kind, type and page
 * fields make up the request: a change of filter, tab or page updates them and ends in
 * RefreshCurrent, whose reply goes through OnFetched to Redraw. The table then pulls its rows from
 * listRecords, two listings to a row. A click leads from the cell's index to the record, to the
 * piece's window and to the purchase, which fetches the page again when it succeeds.
 */
#include "features/shop/market/ShopTabMarket.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/ClothesKindInfo.h"
#include "data/text/TextData.h"
#include "engine/text/Unicode.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/shop/market/MarketItemRow.h"
#include "state/models/shop/TradeRecord.h"
#include "state/requests/shop/ShopResponses.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/MessageUI.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>
#include <cstdint>

namespace velmor {
namespace {

// Only the size of the first, all-zero counts. A successful reply puts its own vector in their
// place, of whatever length, so the counts are read through CountAt.
constexpr int KindSlots = 10;

/// A reply may list fewer kinds than the filter offers; a count below 0 is none.
int CountAt(const std::vector<int>& counts, int index)
{
    // With counts {7, -1}, index 0 gives 7, index 1 gives 0 and index 2 gives 0.
    return index >= 0 && index < std::ssize(counts) ? std::max(counts[static_cast<size_t>(index)], 0) : 0;
}

} // namespace

VELMOR_CONTROLLER(ShopTabMarket);

void ShopTabMarket::OnCreate()
{
    for (int position = 0; position < tabToggles.Count(); ++position)
        tabToggles[position].OnChanged().Add(Owned([this, position](bool on) { OnTabChanged(position, on); }));
    // Each type shows the realm's first piece of that type.
    for (int type = 0; type < typeIcons.Count(); ++type)
        for (const ClothesInfo& clothes : ClothesInfo::All())
            if (clothes.Type == type) {
                typeIcons[type].SetSprite(UIHelper::GetEquipmentIcon(clothes.id));
                // The first match wins; a type without a piece in the table keeps the sprite it
                // had.
                break;
            }
}

void ShopTabMarket::OnSwitch(bool active)
{
    // The setup is done once. Later showings change nothing here and rely on RefreshCurrent being
    // called for fresh data.
    if (!active || shownOnce)
        return;
    shownOnce = true;
    m_tableView.SetSource(*this,
                          {.rowCount = [this] { return RowCount(); }, .fillRow = [this](int row) { FillRow(row); }});
    // Both vectors get their zeros before a fetch can fail, since the failure branch of OnFetched
    // writes into them by index.
    summaryRecords.assign(KindSlots, 0);
    summaryType.assign(TypeCount, 0);
    // OnTabChanged ignores the position that is already current, so this marks the tab without
    // starting a fetch.
    tabToggles[currentType].SetOn(true);
}

void ShopTabMarket::RefreshCurrent()
{
    // For all kinds there is no type to choose; the request still names the chosen one.
    toggleGroup.SetActive(currentKind != 0);
    // Until the reply clears this, NextPage and PrevPage do nothing.
    fetching = true;
    GameFlow::Instance().NET_FetchMarket(currentKind, currentType, currentPage, PAGE_SIZE,
                                         Owned(&ShopTabMarket::OnFetched));
}

void ShopTabMarket::OnFetched(const FetchFromMarketResponse& reply)
{
    fetching = false;
    // Thirteen listings make (13 + 5) / 6 = 3 pages, with indexes 0 to 2. With no listings there
    // are 0 pages, the last index would be -1, and the outer max brings the page back to 0.
    if (reply.Success()) {
        listRecords = reply.Records;
        summaryRecords = reply.Summary;
        // Counts of another length are ignored and the earlier ones stay, so summaryType keeps its
        // TypeCount entries for the indexed write below.
        if (std::ssize(reply.Summary2) == TypeCount)
            summaryType = reply.Summary2;
        // Rounded up past the largest int, and a board below 0 is empty.
        pageCount = static_cast<int>((std::max<std::int64_t>(reply.BoardSize, 0) + PAGE_SIZE - 1) / PAGE_SIZE);
        // The list may have shrunk under the page asked for.
        currentPage = std::max(std::min(currentPage, pageCount - 1), 0);
    } else {
        // A failed fetch clears only the counts of the chosen kind and type; the others, and the
        // page numbers, keep their last values. The size is tested because an earlier reply may
        // have listed fewer kinds.
        if (currentKind < std::ssize(summaryRecords))
            summaryRecords[static_cast<size_t>(currentKind)] = 0;
        summaryType[static_cast<size_t>(currentType)] = 0;
        listRecords.reset();
    }
    Redraw();
}

void ShopTabMarket::Redraw()
{
    // The present options are read back only for their number, which decides how many kinds there
    // are; each text is then replaced. Index 0 is all kinds, and any other index is also the id
    // looked up in ClothesKindInfo.
    auto options = dropdownKind.Property<std::vector<std::string>>("options");
    for (int kind = 0; kind < std::ssize(options); ++kind)
        options[static_cast<size_t>(kind)] =
            kind == 0
                ? TextData::getClientText(Text::MarketAllKinds, CountAt(summaryRecords, 0))
                : Format("{0}({1})", Unicode::ToUpper(ClothesKindInfo::Get(kind).Name), CountAt(summaryRecords, kind));
    dropdownKind.SetOptions(options);
    // Silently, so that restoring the choice after the options were replaced is not taken for a
    // new filter.
    dropdownKind.SetIndexSilently(currentKind);
    for (int type = 0; type < typeSummary.Count(); ++type) {
        const int count = CountAt(summaryType, type);
        typeSummary[type].Parent().SetActive(count > 0);
        typeSummary[type].SetText(Format("{0}", count));
    }
    pageText.SetText(pageCount == 0 ? "--/--" : Format("{0}/{1}", currentPage + 1, pageCount));
    objEmpty.SetActive(!listRecords || listRecords->empty());
    // Comes after listRecords has changed, since RowCount and FillRow read it.
    m_tableView.ReloadData();
}

void ShopTabMarket::OnFilterChanged(int index)
{
    if (index == currentKind)
        return;
    currentKind = index;
    currentPage = 0;
    StartRoutine(RefreshAfterDropdown());
}

Routine ShopTabMarket::RefreshAfterDropdown()
{
    // The fetch ends in Redraw, which replaces the options, so it waits until the player no longer
    // has the list open. The request reads the filter fields only afterwards and thus carries
    // their latest values.
    while (dropdownKind.Property<bool>("open"))
        co_await NextFrame();
    RefreshCurrent();
}

void ShopTabMarket::OnTabChanged(int position, bool on)
{
    if (!on || position == currentType)
        return;
    currentPage = 0;
    currentType = position;
    RefreshCurrent();
}

void ShopTabMarket::NextPage()
{
    // Without the fetching test, quick clicks could move the page several times before a reply
    // corrects it. With no pages the limit is -1, so the second test returns as well.
    if (fetching || currentPage >= pageCount - 1)
        return;
    ++currentPage;
    RefreshCurrent();
}

void ShopTabMarket::PrevPage()
{
    if (fetching || currentPage <= 0)
        return;
    --currentPage;
    RefreshCurrent();
}

void ShopTabMarket::Clean()
{
    currentKind = 0;
    // The filter widgets are set silently, so that resetting them starts no fetch. Nothing is
    // redrawn here; the next reply does that.
    dropdownKind.SetIndexSilently(0);
    currentType = 0;
    if (tabToggles.Count() > 0)
        tabToggles[0].SetOnSilently(true);
    currentPage = 0;
    listRecords.reset();
    pageCount = 0;
}

int ShopTabMarket::RowCount() const
{
    // Rounds up, so five listings take three rows.
    return listRecords ? static_cast<int>((listRecords->size() + 1) / 2) : 0;
}

void ShopTabMarket::FillRow(int row)
{
    // Needs a list: without one RowCount gives 0 and there is no row to fill.
    const std::vector<Ref<TradeRecord>>& records = *listRecords;
    const auto left = static_cast<size_t>(2 * row);
    MarketItemRow& cells = m_tableView.Dequeue<MarketItemRow>();
    cells.ShowItems(row, *records.at(left), left + 1 < records.size() ? records[left + 1].Get() : nullptr);
    // Set rather than Add, because a cell can come back for another row and must not gather
    // handlers. The handler reads the cell's index at the click, so it follows what the cell shows
    // then.
    for (MarketItemCell* cell : {&cells.Left(), &cells.Right()})
        cell->Select.OnClick().Set(Owned([this, cell] { SelectMarketCell(*cell); }));
}

void ShopTabMarket::SelectMarketCell(const MarketItemCell& cell)
{
    // Cells can outlast the list they were filled from, as Clean drops the list without reloading
    // the table.
    if (!listRecords || cell.Index >= std::ssize(*listRecords))
        return;
    // A Ref of its own keeps the record for the callbacks below, even when another page replaces
    // the list meanwhile.
    const Ref<TradeRecord> record = (*listRecords)[static_cast<size_t>(cell.Index)];
    // A price below 0 is none that could be paid.
    if (record->Price() < 0)
        return;
    OpenMarketPiece(record->Equipment.Share(), record->EquipAttributes.Share(), record->Price(),
                    Owned([this, record](const Callback<>& release) {
                        const auto bought = [this, record, release](bool success) {
                            if (!success)
                                return;
                            const Equipment& piece = record->Equipment();
                            const std::string message =
                                TextData::getClientText(
                                    Text::MarketBought,
                                    UIHelper::EquipmentNameLvl(piece.EquipmentInfo(), piece.Quality(), piece.Level())) +
                                TextData::getClientText(Text::MarketBoughtInBag);
                            // The purchase is already done here. Closing the message also closes
                            // the piece's window through release, and then the page is fetched
                            // again so that the sold listing can go.
                            GameUI::Instance().ShowMessage(TextData::getClientText(Text::PurchaseTitle), message,
                                                           Owned([this, release](MessageUI& dialog) {
                                                               dialog.Release();
                                                               release();
                                                               RefreshCurrent();
                                                           }));
                        };
                        // Price and listing time come from the record that the player was shown.
                        GameFlow::Instance().NET_BuyFromMarket(record->Id(), record->OwnerId(), record->Price(),
                                                               record->CreateAt(), Owned(bought), true);
                    }));
}

} // namespace velmor
