#pragma once

#include "ui_common/dialogs/DialogController.h"
#include "ui_common/inventory/InventoryGridEquipmentUI.h"

namespace velmor {

/// Lets the player choose a piece. The caller sets the slot's name as the title, and closes it after a choice.
class InventoryGridUI : public DialogController {
public:
    void Show(EquipmentList equipments, InventoryGridEquipmentUI::SelectCallback onSelectEquip);

    InventoryGridEquipmentUI& Grid() const { return *grid; }

private:
    Child<InventoryGridEquipmentUI> grid{this, "grid"};
};

} // namespace velmor
