/*
 * Fills the picker's grid with the caller's pieces, taking the number of places from the current
 * player's inventory so that callers need not know it.
 */
#include "ui_common/inventory/InventoryGridUI.h"

#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/inventory/InventoryModel.h"

namespace velmor {

VELMOR_CONTROLLER(InventoryGridUI);

void InventoryGridUI::Show(EquipmentList equipments, InventoryGridEquipmentUI::SelectCallback onSelectEquip)
{
    const int capacity = PlayerSession::Current().Client().Inventory().EquipmentSize();
    grid->Show(std::move(equipments), capacity, std::move(onSelectEquip));
}

} // namespace velmor
