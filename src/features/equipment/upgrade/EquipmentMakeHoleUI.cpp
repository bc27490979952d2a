/*
 * Asks for drills to open one gem socket. The opener passes the socket and the drills held, and
 * the confirm button runs the opener's callback without comparing the two counts.
 */
#include "features/equipment/upgrade/EquipmentMakeHoleUI.h"

#include "data/ids/ItemId.h"
#include "data/tables/items/GemSocketInfo.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentMakeHoleUI);

void OpenEquipmentMakeHole(int slotId, int count, Callback<EquipmentMakeHoleUI&> onConfirm)
{
    OpenDialog<EquipmentMakeHoleUI>(
        "UI/EquipmentMakeHoleUI", GameUI::Instance().Owned([slotId, count, onConfirm](EquipmentMakeHoleUI& dialog) {
            dialog.ShowMakeSlot(slotId, count, dialog.Owned([&dialog, onConfirm] { onConfirm(dialog); }));
        }));
}

void EquipmentMakeHoleUI::ShowMakeSlot(int slotId, int count, Callback<> confirm)
{
    onConfirm = std::move(confirm);
    materialIcon.SetSprite(UIHelper::GetItemIcon(ItemId::Drill));
    // For socket 2 and 3 drills held, the need comes from row 2 and is shown against 3. The held
    // count is the one given at opening.
    UIHelper::SetRequireMaterialCount(numMaterials, GemSocketInfo::Get(slotId).NeedDui, count);
}

} // namespace velmor
