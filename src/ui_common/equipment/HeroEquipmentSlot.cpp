/*
 * Either showing first decides whether the place is filled, then switches the slot's nodes in
 * ShowState, and hands the record to the tile only if there is something in it.
 */
#include "ui_common/equipment/HeroEquipmentSlot.h"

#include "state/models/inventory/Equipment.h"

namespace velmor {

VELMOR_CONTROLLER(HeroEquipmentSlot);

void HeroEquipmentSlot::ShowEquip(const Ref<Equipment>& equip, int ownerId, bool viewOnly) const
{
    const bool filled = equip && !equip->IsEmpty();
    ShowState(filled, false, viewOnly);
    if (filled)
        cellEquip->ShowEquipOverview(*equip, ownerId);
}

void HeroEquipmentSlot::ShowSeal(const Ref<Equipment>& seal, bool sealLocked, bool activeSealBonus, bool viewOnly) const
{
    const bool filled = seal && !seal->IsEmpty();
    ShowState(filled, sealLocked, viewOnly);
    if (filled)
        cellEquip->ShowSealOverview(*seal, activeSealBonus);
}

void HeroEquipmentSlot::ShowState(bool filled, bool locked, bool viewOnly) const
{
    objNone.SetActive(!filled);
    // A seal already in place wins over the lock, which marks only a free place.
    objSealLocked.SetActive(locked && !filled);
    objChange.SetActive(!viewOnly);
    cellEquip->SetActive(filled);
}

} // namespace velmor
