/*
 * Shows a free place, a "take off" entry, or a piece or seal in one reusable cell. `SetContent`
 * switches the parts first, then the tile is filled.
 */
#include "ui_common/inventory/InventoryCell.h"

#include "state/models/inventory/Equipment.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryCell);

void InventoryCell::Show(const Ref<Equipment>& equip, bool selected, int ownerId) const
{
    if (!equip || equip->IsEmpty()) {
        SetContent(equip ? Content::TakeOff : Content::Nothing);
    } else if (!equip->IsReadable()) {
        SetContent(Content::Piece);
        objContent->ShowUnknown();
    } else if (equip->IsSeal()) {
        ShowSealOverview(SealPreview::Of(*equip));
    } else {
        ShowEquipmentOverview(EquipmentPreview::Of(*equip), ownerId);
    }
    // Comes last, since it reads which part `SetContent` left active: a free place or the "take
    // off" entry is never framed.
    RefreshSelected(selected && objContent->IsActive());
}

void InventoryCell::ShowEquipmentOverview(const EquipmentPreview& piece, int ownerId) const
{
    SetContent(Content::Piece);
    objContent->ShowEquipOverview(piece, ownerId);
}

void InventoryCell::ShowSealOverview(const SealPreview& seal) const
{
    SetContent(Content::Piece);
    objContent->ShowSealOverview(seal, false);
    // This clears the frame for direct callers; `Show` sets it again afterwards.
    RefreshSelected(false);
}

void InventoryCell::SetContent(Content content) const
{
    objContent->SetActive(content == Content::Piece);
    objUnplug.SetActive(content == Content::TakeOff);
}

} // namespace velmor
