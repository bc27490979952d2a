/*
 * Shows a piece beside itself with one more star and the material that the star costs. The open
 * function ties the opener's callback to the new dialog and calls `ShowUpgradeStar`, which stores
 * the piece and the callback and draws through `Refresh`. Confirming just runs the callback, and
 * the opener can call `Refresh` afterwards to show the following star.
 */
#include "features/equipment/upgrade/EquipmentUpgradeStarUI.h"

#include "app/GameFlow.h"
#include "data/ids/ItemId.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/inventory/InventoryModel.h"
#include "state/rules/equipment/EquipmentStats.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentUpgradeStarUI);

namespace {

constexpr int MaxStar = 5;

} // namespace

void OpenEquipmentUpgradeStar(Ref<Equipment> equipment, Callback<EquipmentUpgradeStarUI&> onConfirm)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!equipment->IsReadable())
        return;
    OpenDialog<EquipmentUpgradeStarUI>(
        "UI/EquipmentUpgradeStarUI", GameUI::Instance().Owned([equipment, onConfirm](EquipmentUpgradeStarUI& dialog) {
            dialog.ShowUpgradeStar(equipment, dialog.Owned([&dialog, onConfirm] { onConfirm(dialog); }));
        }));
}

EquipmentUpgradeStarUI::EquipmentUpgradeStarUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo") {}

void EquipmentUpgradeStarUI::ShowUpgradeStar(Ref<Equipment> equipment, Callback<> confirm)
{
    equip = std::move(equipment);
    onConfirm = std::move(confirm);
    // The material is the same for all stars, so the icon is set once and `Refresh` updates the
    // count alone.
    materialIcon.SetSprite(UIHelper::GetItemIcon(ItemId::HacThach));
    Refresh();
}

void EquipmentUpgradeStarUI::Refresh()
{
    // Comes before the lookup of the next star: a piece with 4 stars reads the data for 5, one
    // with 5 closes the dialog.
    if (equip->Star() >= MaxStar) {
        Close();
        return;
    }
    const ClothesStarInfo& next = DataHelper::GetEquipStarInfo(equip->EquipmentInfo(), equip->Star() + 1);
    const int owned = GameFlow::Instance().Client().Inventory().GetItemCount(ItemId::HacThach);
    UIHelper::SetRequireMaterialCount(cost, next.NeedHacThach, owned);
    cellFrom->ShowEquipment(*equip, 0, true);
    // Star and sockets are changed on a preview value, so the piece itself stays as it is.
    EquipmentPreview starred = EquipmentPreview::Of(*equip);
    starred.Star = equip->Star() + 1;
    starred.Sockets.fill(EquipmentPreview::LockedSocket);
    cellTo->ShowEquipment(starred, 0, true);
}

} // namespace velmor
