#pragma once

#include "base/Ref.h"
#include "ui_common/equipment/EquipmentTile.h"
#include "ui_common/inventory/SlotCell.h"

namespace velmor {

/// One place of a hero's equipment. A null or empty record shows it free.
class HeroEquipmentSlot : public SlotCell {
public:
    void ShowEquip(const Ref<Equipment>& equip, int ownerId, bool viewOnly) const;
    void ShowSeal(const Ref<Equipment>& seal, bool sealLocked, bool activeSealBonus, bool viewOnly) const;

private:
    void ShowState(bool filled, bool locked, bool viewOnly) const;

    Node objNone{this, "objNone"};
    Node objChange{this, "objChange"};
    Node objSealLocked{this, "objSealLocked"};
    Child<EquipmentTile> cellEquip{this, "cellEquip"};
};

} // namespace velmor
