/*
 * Draws the equipment sets on offer and sells their two packs. Refresh is the centre: it rebuilds
 * the sorted list, lines up the toggles, settles which set is shown and fills both packs and the
 * timer. Showing the tab, a toggle turned on, a successful purchase or a version that moved since
 * the last draw leads back to it. The choice is kept as an id in selectedSetId, and ShownSet looks
 * that id up in saleOffModels each time, so taps, purchases and the timer act on the list of the
 * latest draw. Between full draws the countdown is redrawn when the whole second changes.
 */
#include "features/events/saleoff/SaleOffTabEquipmentSet.h"

#include "app/GameFlow.h"
#include "app/analytics/AnalyticsManager.h"
#include "base/Format.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/widgets/RichText.h"
#include "features/equipment/window/OpenEquipmentView.h"
#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/requests/shop/ShopResponses.h"
#include "state/rules/shop/SaleOffPrice.h"
#include "ui_common/GameUI.h"
#include "ui_common/inventory/InventoryCell.h"
#include "ui_common/text/TextStyle.h"
#include "ui_common/text/TimeText.h"

#include <algorithm>

namespace velmor {
namespace {

const ClientModel& Client()
{
    return GameFlow::Instance().Client();
}

std::int64_t WholeSeconds()
{
    return FloorToInt(Time::Now());
}

/// The pieces of a pack in the server's order.
std::vector<Ref<Equipment>> PiecesOf(const GiftPack& pack)
{
    std::vector<Ref<Equipment>> pieces;
    for (const auto& [key, piece] : pack.Equipments())
        pieces.push_back(piece);
    return pieces;
}

/// The server's words, shown as they read: its markup could draw them past their panels.
std::string WordsOf(std::string_view text)
{
    return RichText::Escape(RichText::PlainText(text));
}

/// A pack is bought only at a price that could be paid, and only when the tables describe every piece in it.
bool IsSellable(const GiftPack& pack, int cash)
{
    return cash >= 0 &&
           std::ranges::all_of(PiecesOf(pack), [](const Ref<Equipment>& piece) { return piece->IsReadable(); });
}

} // namespace

VELMOR_CONTROLLER(SaleOffTabEquipmentSet);

SaleOffTabEquipmentSet::PackView::PackView(Controller* tab, int pack, int room)
    : equips(tab, Format("set{0}Equips", pack)), room(room), originalCash(tab, Format("originalCash{0}Text", pack)),
      saleOffCash(tab, Format("saleOffCash{0}Text", pack)), saleOffBadge(tab, Format("saleOffBadge{0}", pack)),
      saleOffPercent(tab, Format("saleOffPercent{0}Text", pack)), numBought(tab, Format("numBough{0}Text", pack)),
      buttonBuy(tab, Format("buttonBuy{0}", pack))
{
}

std::vector<Ref<EquipmentSetSaleOffModel>> SaleOffTabEquipmentSet::SetsOnOffer()
{
    std::vector<Ref<EquipmentSetSaleOffModel>> sets;
    // Ids without a place in setIds are dropped here, which ToggleOf relies on: its lookup would
    // give position 8 for such an id and at() would throw.
    for (const auto& [key, set] : Client().Activity().SaleOffEquipmentSets()) {
        if (!set->IsSetDisable() && std::ranges::find(setIds, set->Id()) != setIds.end())
            sets.push_back(set);
    }
    // Higher priority first, and the lower id first among equals: ids 1, 2 and 4 with priorities
    // 5, 9 and 9 come out as 2, 4, 1.
    std::ranges::stable_sort(sets, [](const auto& a, const auto& b) {
        return a->Priority() != b->Priority() ? a->Priority() > b->Priority() : a->Id() < b->Id();
    });
    return sets;
}

void SaleOffTabEquipmentSet::OnCreate()
{
    for (std::size_t position = 0; position < setIds.size(); ++position)
        toggles.emplace_back(setToggle, listToggles);
    for (int pack = 0; pack < static_cast<int>(packs.size()); ++pack)
        packs[pack].buttonBuy.OnClick().Add(Owned([this, pack] { BuySet(pack); }));
}

void SaleOffTabEquipmentSet::OnSwitch(bool active)
{
    if (active)
        Refresh();
}

void SaleOffTabEquipmentSet::OnTabChanged(int position, bool on)
{
    if (!on)
        return;
    selectedSetId = setIds.at(static_cast<std::size_t>(position));
    Refresh();
}

Toggle SaleOffTabEquipmentSet::ToggleOf(int setId)
{
    const auto position = static_cast<int>(std::ranges::find(setIds, setId) - setIds.begin());
    return toggles.at(static_cast<std::size_t>(position)).Show([this, position](const Toggle& toggle) {
        toggle.OnChanged().Add(Owned([this, position](bool on) { OnTabChanged(position, on); }));
    });
}

Ref<EquipmentSetSaleOffModel> SaleOffTabEquipmentSet::ShownSet() const
{
    for (const Ref<EquipmentSetSaleOffModel>& set : saleOffModels) {
        if (set->Id() == selectedSetId)
            return set;
    }
    return nullptr;
}

void SaleOffTabEquipmentSet::Refresh()
{
    saleOffModels = SetsOnOffer();
    for (const PlacedPart<Toggle>& toggle : toggles)
        toggle.Hide();
    for (const Ref<EquipmentSetSaleOffModel>& set : saleOffModels) {
        const Toggle toggle = ToggleOf(set->Id());
        // Taken out and put back, it goes last among its siblings: the toggles line up as the sets do.
        const Node row = toggle.Parent();
        toggle.SetParent(GetNode());
        toggle.SetParent(row);
        toggle.SetCaption(RichText::PlainText(set->SetName()));
        toggle.SetActive(true);
    }

    // A set chosen earlier stays chosen while it is still on offer, wherever the sort puts it;
    // otherwise the first in the list takes over. An id of 0 matches no set, so the first draw
    // takes this path too.
    if (!ShownSet() && !saleOffModels.empty())
        selectedSetId = saleOffModels.front()->Id();
    const Ref<EquipmentSetSaleOffModel> set = ShownSet();
    content.SetActive(set != nullptr);
    emptyNote.SetActive(set == nullptr);
    if (!set) {
        // With nothing shown, any change to the sets may bring one.
        versionSaleOff.Changed(-Client().Activity().SaleOffEquipmentSets().Version() - 1);
        runningTimer = false;
        return;
    }
    // Called for the version it stores, not for its result: without it the check in OnRefreshUI
    // would draw the same set once more.
    versionSaleOff.Changed(set->Version());
    // Silently, because the toggle's handler runs OnTabChanged, which would call Refresh again
    // from inside Refresh.
    ToggleOf(set->Id()).SetOnSilently(true);

    setNameText.SetText(WordsOf(set->SetName()));
    setDescText.SetText(WordsOf(set->SetDecs()));
    setNoteText.SetText(WordsOf(set->SetNote()));
    set1NameText.SetText(WordsOf(set->SetPack1Name()));
    set1DescText.SetText(WordsOf(set->SetPack1Decs()));
    set2NameText.SetText(WordsOf(set->SetPack2Name()));
    ShowPack(0,
             {set->Set1Rewards(), set->OriginalCash1(), set->SaleOffCash1(), set->NumBought1(), set->NumCanBought1()});
    ShowPack(1,
             {set->Set2Rewards(), set->OriginalCash2(), set->SaleOffCash2(), set->NumBought2(), set->NumCanBought2()});
    RefreshTimer();
}

void SaleOffTabEquipmentSet::ShowPack(int pack, const PackOffer& offer)
{
    PackView& view = packs[static_cast<std::size_t>(pack)];
    // A count below 0 is none.
    const int bought = std::max(offer.NumBought, 0), limit = std::max(offer.NumCanBought, 0);
    // With 1 of 3 bought the label reads 1/3 with the 1 coloured, and buying may be open; at 3/3
    // the count is plain and the button is disabled.
    const bool more = bought < limit;
    view.numBought.SetText(
        Format("{0}/{1}", more ? UIHelper::Colored(ToString(bought), TextColor::Gain) : ToString(bought), limit));
    view.buttonBuy.SetEnableButton(more && IsSellable(offer.Rewards, offer.SaleOffCash));

    // The label shows the price that a purchase sends, even when it is no discount; one below 0 reads as unknown.
    const bool priced = offer.SaleOffCash >= 0;
    const bool discounted = priced && offer.SaleOffCash < offer.OriginalCash;
    view.originalCash.SetText(Format("{0}", offer.OriginalCash));
    view.originalCash.SetActive(discounted);
    view.saleOffBadge.SetActive(discounted);
    view.saleOffCash.SetText(priced ? Format("{0}", offer.SaleOffCash) : std::string(UIHelper::UnknownMark));
    if (discounted)
        view.saleOffPercent.SetText(
            Format("-{0}%", DataHelper::DiscountPercent(offer.OriginalCash, offer.SaleOffCash)));

    // One cell for each piece, so none keeps a piece of another set; what the row has no room for is left out.
    const std::vector<Ref<Equipment>> pieces = PiecesOf(offer.Rewards);
    // The room is 4 cells for pack 1 and 6 for pack 2, so five pieces in pack 1 draw four cells.
    // Taking the smaller number also keeps idx inside pieces below.
    view.equips.Resize(std::min(static_cast<int>(pieces.size()), view.room));
    for (int idx = 0; idx < view.equips.Count(); ++idx) {
        view.equips[idx].Show(pieces[static_cast<std::size_t>(idx)], false, 0);
        // Set rather than Add, since the cells are filled again at each draw and the earlier
        // handler has to go. The handler keeps the position and not the piece, which is looked up
        // when the cell is tapped.
        view.equips[idx].OnClick().Set(Owned([this, pack, idx] {
            if (pack == 0)
                ShowOverviewEquipSet1(idx);
            else
                ShowOverviewEquipSet2(idx);
        }));
    }
}

void SaleOffTabEquipmentSet::RefreshTimer()
{
    prevSec = WholeSeconds();
    const Ref<EquipmentSetSaleOffModel> set = ShownSet();
    if (!set || (set->ExpireAt() == 0 && set->SaleOffEndAt() == 0)) {
        runningTimer = false;
        groupTimer.SetActive(false);
        return;
    }
    // The list form returns values: the fields' readings are temporaries.
    const auto [lo, hi] = std::minmax({set->SaleOffEndAt(), set->ExpireAt()});
    const std::int64_t now = Client().ServerNow();
    // Counts to the earlier end first and then to the later. With ends at 1000 and 5000, a now of
    // 400 gives 600, 2000 gives 3000, and 6000 gives -1000, which stops and hides the timer. When
    // one end is 0, now is already past it and the other is counted.
    const std::int64_t seconds = (now < lo ? lo : hi) - now;
    runningTimer = seconds > 0;
    if (runningTimer)
        refreshTimer.SetText(UIHelper::RunningTimer5(seconds));
    groupTimer.SetActive(runningTimer);
}

void SaleOffTabEquipmentSet::OnRefreshUI(UIController&)
{
    if (runningTimer && WholeSeconds() != prevSec)
        RefreshTimer();
    // Builds the same number that Refresh stored. With no set shown, the version of the whole
    // collection is mapped below zero, 7 becoming -8, so it can't be mistaken for a set's own
    // version of 0 or more.
    const Ref<EquipmentSetSaleOffModel> set = ShownSet();
    if (versionSaleOff.Changed(set ? set->Version() : -Client().Activity().SaleOffEquipmentSets().Version() - 1))
        Refresh();
}

void SaleOffTabEquipmentSet::CleanUp()
{
    selectedSetId = 0;
    versionSaleOff.Reset();
    saleOffModels.clear();
    runningTimer = false;
}

void SaleOffTabEquipmentSet::BuySet(int setIdx)
{
    const Ref<EquipmentSetSaleOffModel> set = ShownSet();
    if (!set)
        return;
    // The id is copied because the reply handler needs it later, when saleOffModels may have been
    // rebuilt or another set chosen.
    const int setId = set->Id();
    const int cash = setIdx == 0 ? set->SaleOffCash1() : set->SaleOffCash2();
    // Checked again at the tap, as the button's state dates from the last draw and the model may
    // have moved since.
    if (!IsSellable(setIdx == 0 ? set->Set1Rewards() : set->Set2Rewards(), cash))
        return;
    GameFlow::Instance().NET_BuyEquipmentSetSaleOff(
        setId, setIdx + 1, cash, Owned([this, setIdx, setId](const BuySaleOffEquipSetResponse& reply) {
            if (!reply.Success())
                return;
            if (!reply.Reward->IsEmptyGift())
                GameUI::Instance().ShowGiftRewards(reply.Reward);
            Refresh();
            GameFlow::Instance().Analytics().TrackEventWithParameters(setIdx == 0 ? "buy_saleoff_equip_set4"
                                                                                  : "buy_saleoff_equip_set6",
                                                                      {{"set_id", std::int64_t{setId}}}, false);
        }));
}

void SaleOffTabEquipmentSet::ShowOverviewEquipSet(int pack, int idx) const
{
    const Ref<EquipmentSetSaleOffModel> set = ShownSet();
    if (!set)
        return;
    const std::vector<Ref<Equipment>> pieces = PiecesOf(pack == 0 ? set->Set1Rewards() : set->Set2Rewards());
    // The model may hold fewer pieces now than when the cell was drawn, so the position is checked
    // before use.
    if (idx >= static_cast<int>(pieces.size()))
        return;
    const Ref<Equipment> piece = pieces[static_cast<std::size_t>(idx)];
    OpenPieceOverview(piece);
}

} // namespace velmor
