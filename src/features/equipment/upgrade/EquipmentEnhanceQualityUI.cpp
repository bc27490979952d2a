/*
 * Shows a piece beside itself one quality higher, with both level caps and the material that the
 * step costs. The open function creates the dialog and ties the opener's callback to it;
 * `ShowEnhanceQuality` stores the piece and the callback, then calls `Refresh`, which redraws from
 * the piece as it now is. The confirm button just runs the callback, so the step itself is left to
 * the opener.
 */
#include "features/equipment/upgrade/EquipmentEnhanceQualityUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/tables/equipment/QualityInfo.h"
#include "features/equipment/upgrade/OpenEquipmentUpgrade.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/Equipment.h"
#include "state/models/inventory/InventoryModel.h"
#include "ui_common/dialogs/OpenDialog.h"
#include "ui_common/equipment/EquipmentCellUI.h"
#include "ui_common/equipment/EquipmentPreview.h"
#include "ui_common/icons/Icons.h"
#include "ui_common/text/CostText.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentEnhanceQualityUI);

namespace {

constexpr int MaxQuality = 5;

} // namespace

void OpenEquipmentEnhanceQuality(Ref<Equipment> equipment, Callback<EquipmentEnhanceQualityUI&> onConfirm)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!equipment->IsReadable())
        return;
    OpenDialog<EquipmentEnhanceQualityUI>(
        "UI/EquipmentEnhanceQualityUI",
        GameUI::Instance().Owned([equipment, onConfirm](EquipmentEnhanceQualityUI& dialog) {
            // The opener's callback takes the dialog, the button's takes nothing, and this lambda
            // joins the two. It holds the dialog by reference, so it must not run once the dialog
            // is gone.
            dialog.ShowEnhanceQuality(equipment, dialog.Owned([&dialog, onConfirm] { onConfirm(dialog); }));
        }));
}

EquipmentEnhanceQualityUI::EquipmentEnhanceQualityUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo") {}

void EquipmentEnhanceQualityUI::ShowEnhanceQuality(Ref<Equipment> equipment, Callback<> confirm)
{
    equip = std::move(equipment);
    onConfirm = std::move(confirm);
    Refresh();
}

void EquipmentEnhanceQualityUI::Refresh()
{
    const int quality = equip->Quality();
    // Checked before the lookup below: quality 4 goes on to row 5, quality 5 closes instead of
    // asking for row 6.
    if (quality >= MaxQuality) {
        Close();
        return;
    }
    const QualityInfo& next = QualityInfo::Get(quality + 1);
    qualityFrom.SetSprite(UIHelper::GetEquipmentQuality(quality));
    qualityTo.SetSprite(UIHelper::GetEquipmentQuality(quality + 1));
    levelMaxFrom.SetText(Format("{0}", QualityInfo::Get(quality).MaxLevel));
    levelMaxTo.SetText(Format("{0}", next.MaxLevel));
    materialIcon.SetSprite(UIHelper::GetItemIcon(next.NeedItemId));
    UIHelper::SetRequireMaterialCount(cost, next.NeedItemQuantity,
                                      GameFlow::Instance().Client().Inventory().GetItemCount(next.NeedItemId));
    cellFrom->ShowEquipment(*equip, 0, false);
    EquipmentPreview better = EquipmentPreview::Of(*equip);
    better.Quality = quality + 1;
    // The preview is a separate value, so the piece keeps its gems while `cellTo` shows locked
    // sockets.
    better.Sockets.fill(EquipmentPreview::LockedSocket);
    cellTo->ShowEquipment(better, 0, false);
}

} // namespace velmor
