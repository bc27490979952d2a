/*
 * Draws a piece before and after one step, of quality or of stars, with the material it costs. The
 * two open functions differ in layout and step and share `OpenStep`, which ties the opener's
 * callback to the dialog and calls `Show`. `Show` stores its arguments and hands over to
 * `Refresh`, which closes the dialog at the top grade or draws the branch of the stored step.
 * Confirming just runs the callback; an opener that keeps the dialog open calls `Refresh` to move
 * it on to the next grade.
 */
#include "features/equipment/upgrade/EquipmentStepUI.h"

#include "app/GameFlow.h"
#include "base/Format.h"
#include "data/ids/ItemId.h"
#include "data/tables/equipment/ClothesStarInfo.h"
#include "data/tables/equipment/QualityInfo.h"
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

VELMOR_CONTROLLER(EquipmentStepUI);

namespace {

constexpr int MaxQuality = 5;
constexpr int MaxStar = 5;

// `layout` and `step` must belong together: the quality branch draws four optional widgets that
// the star branch does not touch.
void OpenStep(const char* layout, EquipmentStep step, Ref<Equipment> equipment, Callback<EquipmentStepUI&> onConfirm)
{
    // Its rows would be looked up in tables that lack them: there is nothing to offer.
    if (!equipment->IsReadable())
        return;
    OpenDialog<EquipmentStepUI>(layout, GameUI::Instance().Owned([step, equipment, onConfirm](EquipmentStepUI& dialog) {
        dialog.Show(step, equipment, dialog.Owned([&dialog, onConfirm] { onConfirm(dialog); }));
    }));
}

int Held(int itemId)
{
    return GameFlow::Instance().Client().Inventory().GetItemCount(itemId);
}

} // namespace

void OpenEquipmentEnhanceQuality(Ref<Equipment> equipment, Callback<EquipmentStepUI&> onConfirm)
{
    OpenStep("UI/EquipmentEnhanceQualityUI", EquipmentStep::Quality, std::move(equipment), std::move(onConfirm));
}

void OpenEquipmentUpgradeStar(Ref<Equipment> equipment, Callback<EquipmentStepUI&> onConfirm)
{
    OpenStep("UI/EquipmentUpgradeStarUI", EquipmentStep::Star, std::move(equipment), std::move(onConfirm));
}

EquipmentStepUI::EquipmentStepUI() : cellFrom(this, "cellFrom"), cellTo(this, "cellTo") {}

void EquipmentStepUI::Show(EquipmentStep shown, Ref<Equipment> equipment, Callback<> confirm)
{
    step = shown;
    equip = std::move(equipment);
    onConfirm = std::move(confirm);
    // The star material is the same for all grades, so its icon is set once here. The quality
    // material depends on the next row and is set in `ShowQuality`.
    if (step == EquipmentStep::Star)
        materialIcon.SetSprite(UIHelper::GetItemIcon(ItemId::HacThach));
    Refresh();
}

void EquipmentStepUI::Refresh()
{
    // Runs before either branch looks up the next row, so neither asks for a grade above 5.
    if (step == EquipmentStep::Quality ? equip->Quality() >= MaxQuality : equip->Star() >= MaxStar) {
        Close();
        return;
    }
    if (step == EquipmentStep::Quality)
        ShowQuality();
    else
        ShowStar();
}

void EquipmentStepUI::ShowQuality()
{
    const int quality = equip->Quality();
    // At quality 3 the cost and the new level cap come from row 4, the present cap from row 3.
    const QualityInfo& next = QualityInfo::Get(quality + 1);
    qualityFrom->SetSprite(UIHelper::GetEquipmentQuality(quality));
    qualityTo->SetSprite(UIHelper::GetEquipmentQuality(quality + 1));
    levelMaxFrom->SetText(Format("{0}", QualityInfo::Get(quality).MaxLevel));
    levelMaxTo->SetText(Format("{0}", next.MaxLevel));
    materialIcon.SetSprite(UIHelper::GetItemIcon(next.NeedItemId));
    UIHelper::SetRequireMaterialCount(cost, next.NeedItemQuantity, Held(next.NeedItemId));
    cellFrom->ShowEquipment(*equip, 0, false);
    EquipmentPreview better = EquipmentPreview::Of(*equip);
    better.Quality = quality + 1;
    better.Sockets.fill(EquipmentPreview::LockedSocket);
    cellTo->ShowEquipment(better, 0, false);
}

void EquipmentStepUI::ShowStar()
{
    const ClothesStarInfo& next = DataHelper::GetEquipStarInfo(equip->EquipmentInfo(), equip->Star() + 1);
    UIHelper::SetRequireMaterialCount(cost, next.NeedHacThach, Held(ItemId::HacThach));
    cellFrom->ShowEquipment(*equip, 0, true);
    EquipmentPreview starred = EquipmentPreview::Of(*equip);
    starred.Star = equip->Star() + 1;
    // Locks the sockets of the preview value alone; `cellFrom` still draws the piece with its own.
    starred.Sockets.fill(EquipmentPreview::LockedSocket);
    cellTo->ShowEquipment(starred, 0, true);
}

} // namespace velmor
