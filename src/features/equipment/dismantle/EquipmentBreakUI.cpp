/*
 * Holds up to nine pieces chosen for dismantling and shows the sum of what they return.
 * `ShowBreakEquipment` only stores the piece and the callback; `OnSwitch` draws the tab when it
 * becomes active and `needReset` is set. Pieces then enter through `AddEquip`, from `Refresh` or
 * from the picker that `OnAddEquip` opens, and leave through `OnRemoveEquip`. `listBreak` is the
 * one record of the choice, from which slots and gift rows are redrawn. `Confirm` hands a copy of
 * it to the callback.
 */
#include "features/equipment/dismantle/EquipmentBreakUI.h"

#include "data/ids/EquipmentType.h"
#include "data/ids/ItemId.h"
#include "data/tables/equipment/ClothesInfo.h"
#include "data/tables/equipment/QualityInfo.h"
#include "features/equipment/dismantle/InventoryGridBreakUI.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/Dismantling.h"
#include "ui_common/GameUI.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"

#include <algorithm>

namespace velmor {

VELMOR_CONTROLLER(EquipmentBreakUI);

namespace {

using GiftOf = int (*)(const Equipment&);

// Gives a function that depends on quality alone the signature of `GiftOf`, so that it can stand
// in one table with functions that need the whole piece.
template <int (*OfQuality)(const QualityInfo&)>
int ByQuality(const Equipment& piece)
{
    return OfQuality(QualityInfo::Get(piece.Quality()));
}

// In the order of the tab's rows.
constexpr GiftOf GiftsOf[] = {
    DataHelper::EquipmentBreakGiftGold,
    DataHelper::EquipmentBreakGiftHacThach,
    ByQuality<DataHelper::EquipmentBreakGiftLucThiet>,
    ByQuality<DataHelper::EquipmentBreakGiftHoangThiet>,
    ByQuality<DataHelper::EquipmentBreakGiftXichThiet>,
    ByQuality<DataHelper::EquipmentBreakGiftTuThiet>,
    DataHelper::EquipmentBreakGiftTinhhSa,
    DataHelper::EquipmentBreakGiftDacCheNgan,
};

} // namespace

void EquipmentBreakUI::OnCreate()
{
    using enum item_id::ItemId;
    // The gold row's icon is the layout's own.
    const int icons[] = {0, HacThach, LucThiet, HoangThiet, XichThiet, TuThiet, TinhSa, DacCheNgan};
    // Starts at 1, so the 0 at the front of `icons` is a filler that is not read. `icons`, `gifts`
    // and `GiftsOf` share one order, and a new return needs an entry at the same position in each.
    for (size_t i = 1; i < gifts.size(); ++i)
        gifts[i].Icon.SetSprite(UIHelper::GetItemIcon(icons[i]));
}

void EquipmentBreakUI::MakeSlots()
{
    // Made on first use, so that a window that never shows this tab opens sooner.
    if (listSlots.Count() == NUM_SLOTS)
        return;
    listSlots.Resize(NUM_SLOTS);
    for (int i = 0; i < NUM_SLOTS; ++i)
        listSlots[i].OnClick().Set(Owned([this, i] { OnRemoveEquip(i); }));
}

void EquipmentBreakUI::ShowBreakEquipment(Ref<Equipment> equip, BreakCallback handler)
{
    equipment = std::move(equip);
    onBreak = std::move(handler);
    // Drawn when the tab is shown: a window opened on its details may never show it.
    needReset = true;
}

// Leaving the tab marks it for a reset, so coming back starts again from the window's piece. The
// picker's callbacks clear the mark to keep the choice.
void EquipmentBreakUI::OnSwitch(bool active)
{
    if (!active) {
        needReset = true;
        return;
    }
    if (needReset) {
        needReset = false;
        Refresh();
    }
}

void EquipmentBreakUI::Refresh()
{
    // Earlier choices are dropped first. A piece that cannot be dismantled leaves the list empty,
    // and `AddEquip` is still called, since it also redraws the slots and the gift rows.
    listBreak = {};
    EquipmentList first;
    if (equipment && equipment->IsReadable() && DataHelper::EquipmentCanBreak(equipment))
        first.push_back(equipment);
    AddEquip(first);
}

// Puts the pieces into the free slots from the front. With slots 1 and 3 taken, three new pieces
// go to 0, 2 and 4; any that find no free slot are left out. Duplicates are not looked for here:
// `OnAddEquip` keeps pieces that are already in a slot out of the picker.
void EquipmentBreakUI::AddEquip(const EquipmentList& added)
{
    auto next = added.begin();
    for (Ref<Equipment>& slot : listBreak) {
        // What the tables cannot describe returns nothing that can be shown.
        while (next != added.end() && !(*next)->IsReadable())
            ++next;
        if (next == added.end())
            break;
        if (slot)
            continue;
        slot = *next++;
    }
    for (int i = 0; i < NUM_SLOTS; ++i)
        UpdateEquipSlot(i);
    RefreshGifts();
}

void EquipmentBreakUI::OnRemoveEquip(int index)
{
    if (index < 0 || index >= NUM_SLOTS || !listBreak[index])
        return;
    // The other pieces keep their places. The gap is filled by a later `AddEquip`.
    listBreak[index] = nullptr;
    RefreshGifts();
    UpdateEquipSlot(index);
}

void EquipmentBreakUI::OnAddEquip()
{
    EquipmentList candidates;
    for (const auto& [id, piece] : PlayerSession::Current().Client().Inventory().Equipments()) {
        if (!piece->IsReadable() || piece->IsSeal() || !DataHelper::EquipmentCanBreak(piece))
            continue;
        if (std::ranges::any_of(listBreak, [&piece](const Ref<Equipment>& slot) { return slot && slot == piece; }))
            continue;
        candidates.push_back(piece);
    }
    // The candidates are copied into the callback, so it does not depend on this method's locals
    // when `OpenDialog` runs it.
    const auto fill = [this, candidates](InventoryGridBreakUI& picker) {
        picker.Show(NUM_SLOTS, candidates,
                    Owned([this, picker = Weak<InventoryGridBreakUI>(picker)](EquipmentList chosen) {
                        // If the tab was switched off while the picker was open, the mark set then
                        // would make the next showing call `Refresh` and throw away these pieces.
                        needReset = false;
                        AddEquip(chosen);
                        // The picker is held weakly, so the callback it stores does not keep it
                        // alive, and closing is skipped if it is already gone.
                        if (picker)
                            picker->Close();
                    }));
    };
    OpenDialog<InventoryGridBreakUI>("UI/InventoryGridBreakUI", Owned(fill), Owned([this] { needReset = false; }));
}

// Works on a copy, so the slots on screen stay as they are. The callback receives all nine
// entries, with null for an empty slot or a piece left out.
void EquipmentBreakUI::Confirm()
{
    // A chosen piece that the server has since spoilt returns nothing that was shown: it is not sent.
    Slots chosen = listBreak;
    for (Ref<Equipment>& slot : chosen)
        if (slot && !slot->IsReadable())
            slot = nullptr;
    onBreak(chosen);
}

// Lets go of the pieces and the callback without redrawing. The slots and rows on screen are
// brought up to date by the next showing, which `needReset` forces to refresh.
void EquipmentBreakUI::Clean()
{
    equipment = nullptr;
    onBreak = {};
    listBreak = {};
    for (Gift& gift : gifts)
        gift.Total = 0;
    needReset = true;
}

void EquipmentBreakUI::RefreshGifts()
{
    // Summed afresh from the chosen pieces, which the server may have changed since they were chosen.
    for (Gift& gift : gifts)
        gift.Total = 0;
    // Each piece adds to all eight sums through the function at the same index: two pieces worth
    // 100 and 250 gold make `gifts[0].Total` 350.
    for (const Ref<Equipment>& piece : listBreak)
        if (piece && piece->IsReadable())
            for (size_t i = 0; i < gifts.size(); ++i)
                gifts[i].Total += GiftsOf[i](*piece);
    for (const Gift& gift : gifts) {
        // A return that comes to zero hides its row, and its old text may stay, since it is
        // written again before the row is next shown.
        gift.Row.SetActive(gift.Total > 0);
        if (gift.Total > 0)
            gift.Value.SetText(StringHelper::FormatNumber(gift.Total));
    }
}

void EquipmentBreakUI::UpdateEquipSlot(int index)
{
    // The slots have to exist before one is indexed, and the first draw is what creates them.
    MakeSlots();
    listSlots[index].ShowEquip(listBreak[index], 0, false);
}

} // namespace velmor
