#pragma once

#include "state/models/heroes/HeroAttributes.h"
#include "state/models/inventory/Equipment.h"

namespace velmor {

class HeroModel;
class InventoryModel;

/// What a hero wears in one slot. Both are null for anything but the six slots of a set.
struct WornEquipment {
    Ref<Equipment> Piece;
    Ref<HeroAttributes> Attributes;
};

namespace UIHelper {

/// Walks the six slots in the order in which they stand around the hero. Anything else leads to the helmet.
int GetNextEquipSlot(int slot);

WornEquipment GetChangeEquipmentInfo(const HeroModel& hero, int slot);
/// The free pieces that fit one of the six slots, in the bag's order; the whole bag for any other number.
EquipmentList GetChangeEquipmentList(const InventoryModel& inventory, int slot);

} // namespace UIHelper
} // namespace velmor
