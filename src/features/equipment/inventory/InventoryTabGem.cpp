/*
 * Runs the gem tab of the bag, from the grid and type toggles to the panel for the selected gem.
 * OnSwitch builds the tab when versionInventory is 0 and refreshes it when the model's version
 * differs. The grid reports a pick to ShowSelectedGem, and LevelUp and Delete act on the id stored
 * there. Their requests go out from a dialog's callback, and success leads back through Refresh.
 */
#include "features/equipment/inventory/InventoryTabGem.h"

#include "app/GameFlow.h"
#include "data/tables/items/GemInfo.h"
#include "data/text/TextData.h"
#include "features/equipment/inventory/InventoryBag.h"
#include "features/equipment/inventory/InventoryDeleteMultiUI.h"
#include "features/equipment/inventory/InventoryGridGemUI.h"
#include "features/equipment/inventory/LevelUpGemUI.h"
#include "features/equipment/inventory/OpenInventory.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/inventory/GemCellUI.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryTabGem);

InventoryTabGem::InventoryTabGem() : gemCell(this, "gemCell"), gridInventory(this, "gridInventory") {}

void InventoryTabGem::OnCreate()
{
    // Gem types count from 1 and toggles from 0, so the first toggle stands for type 1.
    for (int i = 0; i < tabToggles.Count(); ++i)
        tabToggles[i].OnChanged().Add(Owned([this, i](bool on) { OnTypeChanged(i + 1, on); }));
}

void InventoryTabGem::OnSwitch(bool active)
{
    if (!active)
        return;
    const InventoryModel& inventory = InventoryBag::Model();
    if (versionInventory == 0) {
        versionInventory = inventory.Version();
        for (int i = 0; i < tabToggles.Count(); ++i)
            tabToggles[i].SetOnSilently(false);
        // Gem 0 means no socket, so the grid adds no take-out entry; Show also resets its filter,
        // matching the toggles just turned off.
        gridInventory->Show(0, Owned(&InventoryTabGem::ShowSelectedGem));
        ShowSelectedGem(0);
        ShowSlots();
        ShowTypeIcons();
    } else if (versionInventory != inventory.Version()) {
        Refresh();
    }
}

void InventoryTabGem::Refresh()
{
    versionInventory = InventoryBag::Model().Version();
    gridInventory->Reload();
    // The count may have dropped to zero, in which case this clears the selection.
    ShowSelectedGem(selectedGemId);
    ShowSlots();
}

void InventoryTabGem::Clean()
{
    versionInventory = 0;
    selectedGemId = 0;
    gridInventory->Clean();
}

void InventoryTabGem::ShowSlots() const
{
    const InventoryModel& inventory = InventoryBag::Model();
    InventoryBag::ShowSlots(numSlots, objBtnExpand, inventory.NumGemSlots(), inventory.GemSize());
}

// Types outside the toggles are skipped; a type 3 gem sets the icon at index 2.
void InventoryTabGem::ShowTypeIcons() const
{
    // Each type shows its gem of the first level.
    for (const GemInfo& gem : GemInfo::All())
        if (gem.Lv == 1 && gem.Type >= 1 && gem.Type <= typeIcons.Count())
            typeIcons[gem.Type - 1].SetSprite(UIHelper::GetGemIcon(gem.id));
}

void InventoryTabGem::OnTypeChanged(int gemType, bool on)
{
    if (on) {
        gridInventory->SelectFilter(gemType);
        return;
    }
    // A toggle that is still on sets the filter by its own call, so the grid goes back to no
    // filter when none is on.
    for (int i = 0; i < tabToggles.Count(); ++i)
        if (tabToggles[i].IsOn())
            return;
    gridInventory->SelectFilter(0);
}

// Stores the id if the bag holds at least one of the gem, and 0 otherwise, so LevelUp and Delete
// can take 0 as nothing to act on.
void InventoryTabGem::ShowSelectedGem(int gemId)
{
    const int count = gemId >= 1 ? InventoryBag::Model().GetGemCount(gemId) : 0;
    selectedGemId = count >= 1 ? gemId : 0;
    objContent.SetActive(count > 0);
    objNone.SetActive(count <= 0);
    if (count <= 0)
        return;
    gemCell->ShowGem(gemId, count);
    const GemInfo* gem = GemInfo::Find(gemId);
    // A gem without a table row is treated like one with no next level.
    const bool canLevelUp = gem && gem->UpgradeTo > 0;
    objUpgrade.SetActive(canLevelUp);
    objMaxNotify.SetActive(!canLevelUp);
}

void InventoryTabGem::LevelUp()
{
    if (selectedGemId == 0)
        return;
    // The copy keeps dialog and request on the same gem if the selection changes meanwhile.
    const int gemId = selectedGemId;
    const auto send = [this, gemId](LevelUpGemUI& dialog, int count) {
        GameFlow::Instance().NET_LevelUpGem(gemId, count, 0, 0, Owned([this, shown = Weak(dialog)](bool success) {
                                                if (!success)
                                                    return;
                                                // The selection is kept: if some of the gem are left
                                                // the panel shows the new count, otherwise it
                                                // empties.
                                                Refresh();
                                                if (shown)
                                                    shown->Close();
                                            }));
    };
    OpenLevelUpGem(gemId, InventoryBag::Model().GetGemCount(gemId), Owned(send));
}

void InventoryTabGem::Delete()
{
    if (selectedGemId == 0)
        return;
    const int gemId = selectedGemId;
    const GemInfo* gem = GemInfo::Find(gemId);
    const std::string message = TextData::getClientText(Text::DeleteGemMessage, gem ? gem->Name : std::string());
    const auto send = [this, gemId](InventoryDeleteMultiUI& dialog, int count) {
        GameFlow::Instance().NET_DeleteInventory(static_cast<int>(InventoryKind::Gems), gemId, count,
                                                 Owned([this, shown = Weak(dialog)](bool success) {
                                                     if (!success)
                                                         return;
                                                     // Dropped even if some remain: after removing 2 of 5
                                                     // the panel is empty, though the grid still lists
                                                     // the gem.
                                                     selectedGemId = 0;
                                                     Refresh();
                                                     if (shown)
                                                         shown->Close();
                                                 }));
    };
    OpenDeleteMulti(TextData::getClientText(Text::DeleteGemTitle), message, InventoryBag::Model().GetGemCount(gemId),
                    Owned(send));
}

void InventoryTabGem::ExpandInventory()
{
    InventoryBag::Expand(InventoryKind::Gems, Text::ExpandGemMessage, Owned(&InventoryTabGem::Refresh));
}

} // namespace velmor
