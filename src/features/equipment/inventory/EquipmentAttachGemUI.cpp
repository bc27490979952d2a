/*
 * Registers the gem picker dialog and binds its "grid" child to the gem grid.
 */
#include "features/equipment/inventory/EquipmentAttachGemUI.h"

#include "features/equipment/inventory/InventoryGridGemUI.h"

namespace velmor {

VELMOR_CONTROLLER(EquipmentAttachGemUI);

EquipmentAttachGemUI::EquipmentAttachGemUI() : grid(this, "grid") {}

} // namespace velmor
