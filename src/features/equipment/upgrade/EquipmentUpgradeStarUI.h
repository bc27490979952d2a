#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentCellUI;

/// Adds a star for Blackstone. The count shows red when short, and the server refuses; `Refresh` closes it at 5 stars.
class EquipmentUpgradeStarUI final : public DialogController {
public:
    EquipmentUpgradeStarUI();

    void ShowUpgradeStar(Ref<Equipment> equipment, Callback<> onConfirm);
    void Refresh();

private:
    void Confirm() { onConfirm(); }

    Child<EquipmentCellUI> cellFrom;
    Child<EquipmentCellUI> cellTo;
    Image materialIcon{this, "materialRow.material.picture"};
    Label cost{this, "materialRow.cost"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentUpgradeStarUI::Confirm};

    Ref<Equipment> equip;
    Callback<> onConfirm;
};

} // namespace velmor
