/*
 * Runs the window of one piece by passing each mode on to the detail tab and deciding whether the
 * dismantle tab is offered. The piece modes first turn away an unreadable piece, then store the
 * window's state, fill the detail tab and finally set the tabs, which read that state. Calls about
 * a hero's slots go straight to the detail tab and leave the window's own piece as it was.
 */
#include "features/equipment/window/EquipmentViewUI.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentViewUI);

void EquipmentViewUI::ShowEquipment(Ref<Equipment> equip, Ref<HeroAttributes> attributes, EquipmentList set, int owner,
                                    bool viewOnly, Callback<int> onReplace,
                                    EquipmentBreakUI::BreakCallback breakHandler, bool isBreak)
{
    if (CloseUnreadable(*equip))
        return;
    // Copied before equip is moved into the detail tab below, because ShowTabs later hands this
    // member to the dismantle tab.
    equipment = equip;
    heroId = owner;
    onBreak = std::move(breakHandler);
    equipDetail->ShowEquipment(std::move(equip), std::move(attributes), std::move(set), owner, viewOnly,
                               std::move(onReplace));
    // A worn piece is taken off before it can be dismantled.
    ShowTabs(!viewOnly && owner == 0, isBreak);
}

void EquipmentViewUI::ShowMarketSell(Ref<Equipment> equip, Ref<HeroAttributes> attributes, Callback<> onSell)
{
    if (CloseUnreadable(*equip))
        return;
    equipment = equip;
    heroId = 0;
    onBreak = {};
    equipDetail->ShowMarketSell(std::move(equip), std::move(attributes), std::move(onSell));
    ShowTabs(false, false);
}

void EquipmentViewUI::ShowMarketBuy(Ref<Equipment> equip, Ref<HeroAttributes> attributes, int price, Callback<> onBuy)
{
    if (CloseUnreadable(*equip))
        return;
    equipment = equip;
    heroId = 0;
    onBreak = {};
    equipDetail->ShowMarketBuy(std::move(equip), std::move(attributes), price, std::move(onBuy));
    ShowTabs(false, false);
}

void EquipmentViewUI::ShowEquipOverview(const ClothesInfo& equipInfo, int level, int quality, int star, int gem1,
                                        int gem2, int gem3)
{
    // An overview has only a table row and numbers, so any piece left from another mode is
    // dropped.
    equipment = nullptr;
    heroId = 0;
    onBreak = {};
    equipDetail->ShowOverview(equipInfo, level, quality, star, gem1, gem2, gem3);
    ShowTabs(false, false);
}

void EquipmentViewUI::ShowHeroEquipments(Ref<HeroModel> hero)
{
    equipDetail->ShowHeroEquipments(std::move(hero), Owned([this] { Close(); }));
}

void EquipmentViewUI::ShowNextHeroEquipment(int slot)
{
    equipDetail->ShowNextHeroEquipment(slot);
}

// True means that the window has already been closed and the caller must return at once. The piece
// is passed by reference, so callers need a non-null Ref.
bool EquipmentViewUI::CloseUnreadable(const Equipment& piece)
{
    if (piece.IsReadable())
        return false;
    // Its every line comes from table rows that the realm lacks.
    Close();
    return true;
}

void EquipmentViewUI::ShowTabs(bool shown, bool isBreak)
{
    groupToggle.SetActive(shown);
    // The dismantle tab starts from the window's piece, whichever tab is chosen first.
    if (shown)
        equipBreak->ShowBreakEquipment(equipment, Owned([this](EquipmentBreakUI::Slots slots) {
                                           // Reads the member when the player dismantles, not when
                                           // the tab is filled, so a handler cleared in the
                                           // meantime is not called.
                                           if (onBreak)
                                               onBreak(slots);
                                       }));
    // isBreak counts only while the tabs are shown. With owner 7 and isBreak true, shown is false
    // and the detail tab opens.
    ShowTab(shown && isBreak ? tabBreak : tabUpgrade);
}

void EquipmentViewUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    // A kept window starts each opening afresh: no earlier hero or piece stays behind.
    equipDetail->Clean();
    equipBreak->Clean();
    equipment = nullptr;
    heroId = 0;
    onBreak = {};
}

} // namespace velmor
