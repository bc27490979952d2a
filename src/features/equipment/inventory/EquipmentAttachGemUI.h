#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class InventoryGridGemUI;

/// Lets the player choose the gem for one socket. The caller sends the choice and closes it.
class EquipmentAttachGemUI final : public DialogController {
public:
    EquipmentAttachGemUI();

    InventoryGridGemUI& Grid() const { return *grid; }

private:
    Child<InventoryGridGemUI> grid;
};

} // namespace velmor
