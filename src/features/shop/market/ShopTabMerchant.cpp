/*
 * Offers the player's sellable pieces in a grid and lists what the player already has on the
 * market. Both lists are snapshots of the client model, each kept with the version it was built
 * from, and a showing of the tab rebuilds only the one whose version has moved on. Choosing a
 * piece opens its window, then the price dialog, then sends the listing; success closes both and
 * rebuilds the grid.
 */
#include "features/shop/market/ShopTabMerchant.h"

#include "app/GameFlow.h"
#include "data/text/TextData.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "features/shop/market/ConfirmSellToMarketUI.h"
#include "features/shop/market/MarketHelpUI.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/models/shop/TradeModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentText.h"
#include "ui_common/equipment/EquipmentTile.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"
#include "ui_common/text/Formats.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

ClientModel& Client()
{
    return PlayerSession::Current().Client();
}

/// A piece with a gem in it, and any seal, stays off the market.
EquipmentList SellablePieces()
{
    EquipmentList pieces;
    // A gem value of 0 or less counts as an empty socket, so a piece with values 0, 0 and 12 is
    // left out.
    for (const auto& [id, piece] : Client().Inventory().Equipments())
        if (!piece->IsEmpty() && !piece->IsSeal() && piece->Geme1() <= 0 && piece->Geme2() <= 0 && piece->Geme3() <= 0)
            pieces.push_back(piece);
    return pieces;
}

std::vector<Ref<TradeRecord>> OwnListings()
{
    std::vector<Ref<TradeRecord>> listings;
    for (const auto& [id, record] : Client().TradeData().Records())
        listings.push_back(record);
    return listings;
}

} // namespace

VELMOR_CONTROLLER(MerchantItemRow);
VELMOR_CONTROLLER(ShopTabMerchant);

MerchantItemRow::MerchantItemRow() : equipCellUI(this, "equipCellUI") {}

void MerchantItemRow::Show(int row, const TradeRecord& record)
{
    // Kept so that the row knows its place in merchantItems.
    Index = row;
    const Equipment& piece = record.Equipment();
    equipCellUI->ShowEquipOverview(piece, 0);
    // The name is built only for a piece that is there; an empty one gets a blank label.
    equipName.SetText(piece.IsEmpty() ? std::string() : UIHelper::EquipmentNameLvl(piece));
    // A price below 0 is none that a buyer could pay.
    price.SetText(record.Price() < 0 ? std::string(UIHelper::UnknownMark)
                                     : StringHelper::FormatNumberDecimal(record.Price()));
    sellDate.SetText(UIHelper::LocalTime(record.CreateAt()).ToString(DateFormat::Stamp));
}

ShopTabMerchant::ShopTabMerchant() : gridInventory(this, "gridInventory") {}

void ShopTabMerchant::OnSwitch(bool active)
{
    if (!active)
        return;
    // The first showing connects the grid and the table to their data. This happens once, and
    // Clean does not undo it, so later showings only compare versions.
    if (!bound) {
        bound = true;
        // The version is noted together with the snapshot; otherwise the next showing would
        // rebuild an unchanged list or miss a change.
        versionInventory = Client().Inventory().Version();
        listEquipments = SellablePieces();
        // Only the pieces: the bag's free places are no choice here.
        gridInventory->Show(listEquipments, 0, Owned(&ShopTabMerchant::ShowSelectEquip));
        versionTradeData = Client().TradeData().Version();
        merchantItems = OwnListings();
        // The table asks merchantItems through these callbacks whenever it reloads, so replacing
        // the vector needs a ReloadData but no new source.
        m_tableView.SetSource(*this, {.rowCount = [this] { return static_cast<int>(merchantItems.size()); },
                                      .fillRow =
                                          [this](int row) {
                                              m_tableView.Dequeue<MerchantItemRow>().Show(
                                                  row, *merchantItems.at(static_cast<size_t>(row)));
                                          }});
        m_tableView.ReloadData();
        ShowCount();
        return;
    }
    // Clean set both versions to 0, so both lists are built anew.
    if (Client().Inventory().Version() != versionInventory)
        RefreshInventory();
    // The two versions are compared separately, so a change in the bag leaves the listings as they
    // are, and the other way round.
    if (Client().TradeData().Version() != versionTradeData)
        RefreshMerchant();
}

void ShopTabMerchant::RefreshInventory()
{
    versionInventory = Client().Inventory().Version();
    listEquipments = SellablePieces();
    gridInventory->Reload(listEquipments, true);
}

void ShopTabMerchant::RefreshMerchant()
{
    versionTradeData = Client().TradeData().Version();
    merchantItems = OwnListings();
    // Follows the new snapshot at once, because the table's row callbacks index into
    // merchantItems.
    m_tableView.ReloadData();
    ShowCount();
}

void ShopTabMerchant::ShowCount() const
{
    currentSellingCount.SetText(
        TextData::getClientText(Text::MarketListingCount, std::ssize(merchantItems), MaxListings));
    // Decided by the same snapshot as the count, so the notice and the number agree.
    objNoItem.SetActive(merchantItems.empty());
}

void ShopTabMerchant::Clean()
{
    merchantItems.clear();
    listEquipments.clear();
    // Neither the grid nor the table is told here; they are reloaded at the next showing.
    versionTradeData = versionInventory = 0;
}

void ShopTabMerchant::ShowSelectEquip(const Ref<Equipment>& equip)
{
    // The grid may report a place without a piece, and there is nothing to sell then.
    if (!equip || equip->IsEmpty())
        return;
    // Runs from the piece's window, whose release closes it. It is passed on through the price
    // dialog to the server's reply, so that the window stays open until the listing has succeeded.
    const auto sell = [this, equip](const Callback<>& release) {
        OpenDialog<ConfirmSellToMarketUI>(
            "UI/ConfirmSellToMarketUI", Owned([this, equip, release](ConfirmSellToMarketUI& dialog) {
                // Weak, because the player may close the price dialog before the reply arrives;
                // the reference then tests as empty and is skipped.
                const Weak<ConfirmSellToMarketUI> priced(dialog);
                dialog.Show(equip, Owned([this, equip, release, priced](int cash) {
                                // The price has already passed the floor check in the dialog.
                                // Equip is held by a Ref in each callback, so its id can still be
                                // read here.
                                GameFlow::Instance().NET_AddToMarket(equip->Id(), cash,
                                                                     Owned([this, release, priced](bool success) {
                                                                         // A refusal leaves both dialogs as they
                                                                         // are; the sender showed why.
                                                                         if (!success)
                                                                             return;
                                                                         if (priced)
                                                                             priced->Release();
                                                                         // The price dialog goes first, then the piece's
                                                                         // window that led to it.
                                                                         release();
                                                                         // The listed piece should leave the choice at once,
                                                                         // without waiting for the next showing's version
                                                                         // check.
                                                                         RefreshInventory();
                                                                     }));
                            }));
            }));
    };
    // The attributes are looked up by the piece's id at the moment of the choice.
    OpenPieceToSell(equip, Client().Inventory().GetEquipAttributes(equip->Id()), Owned(sell));
}

void ShopTabMerchant::ShowHelp()
{
    OpenDialog<MarketHelpUI>("UI/MarketHelpUI");
}

} // namespace velmor
