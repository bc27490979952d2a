/*
 * Shows the bag as a dialog that opens on the equipment tab, and clears all three tab contents
 * once it is removed.
 */
#include "features/equipment/inventory/InventoryUI.h"

#include "features/equipment/inventory/InventoryTabEquipment.h"
#include "features/equipment/inventory/InventoryTabGem.h"
#include "features/equipment/inventory/InventoryTabItem.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryUI);

InventoryUI::InventoryUI()
    : contentEquipment(this, "contentEquipment"), contentGem(this, "contentGem"), contentItem(this, "contentItem")
{
}

void InventoryUI::ShowInventory(Callback<> onClose)
{
    // `onClose` is handed on to the dialog's animation; this class keeps no copy to call later.
    dialogAnim->ShowInstantlyAndHideNoAnim(std::move(onClose));
    ShowTab(equipment);
}

void InventoryUI::OnUIRemoved()
{
    TabbedDialog::OnUIRemoved();
    // Each opening builds its tabs afresh.
    contentEquipment->Clean();
    contentGem->Clean();
    contentItem->Clean();
}

} // namespace velmor
