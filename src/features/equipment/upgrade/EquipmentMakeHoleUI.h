#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Cuts a gem socket with drills. The count shows red when short, and the server refuses.
class EquipmentMakeHoleUI final : public DialogController {
public:
    /// `slotId` is the socket, 1 to 3; `count` the drills held.
    void ShowMakeSlot(int slotId, int count, Callback<> onConfirm);

private:
    void Confirm() { onConfirm(); }

    Image materialIcon{this, "materialRow.material.picture"};
    Label numMaterials{this, "materialRow.cost"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentMakeHoleUI::Confirm};
    Callback<> onConfirm;
};

} // namespace velmor
