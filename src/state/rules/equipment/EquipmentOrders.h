#pragma once

#include "state/models/inventory/Equipment.h"

namespace velmor {
class HeroModel;
class InventoryModel;
} // namespace velmor

namespace velmor::DataHelper {

/// In the order of the pickers' drop-down.
enum class EquipmentSort { Quality, Strength, Intelligence, Agility, Soldiers };

/// Heavier types come first. `activeFilter` is the weight of the type to put before all others, or 0.
int GetFilterSortEquipmentTypeWeight(int type, int activeFilter);
/// The levels of its gems together.
int EquipGemValue(const Equipment& equipment);

// Each puts the best first and leaves equals in their order.
void SortEquipmentByType(EquipmentList& list, int activeFilter);
/// Empty records, the pickers' "take off" entry, come first.
void SortEquipmentsByAttribute(EquipmentList& list, EquipmentSort order);
/// Given a sample, the pieces of its set come first.
void SortEquipmentsValue(EquipmentList& list, const Ref<Equipment>& sample);

/// Keeps only the pieces of this type.
void FilterEquipmentsType(int type, EquipmentList& list);

/// The best free piece for an empty slot; null when the slot is taken or there is none.
Ref<Equipment> FastHeroEquipType(const Equipment& slot, int type, const InventoryModel& inventory,
                                 const Ref<Equipment>& sample);
/// What quick equip puts on the hero's empty slots, favouring the set of the best piece.
EquipmentList FastHeroEquip(const HeroModel& hero, const InventoryModel& inventory);

} // namespace velmor::DataHelper
