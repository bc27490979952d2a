#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentCellUI;

/// Raises a piece by one level or to its cap, for gold. It hands back the level; the opener sends it and calls
/// `Refresh`, which closes the dialog at the cap.
class EquipmentUpgradeUI final : public DialogController {
public:
    EquipmentUpgradeUI();

    void ShowUpgrade(Ref<Equipment> equipment, Callback<int> onUpgrade);
    void Refresh();

private:
    void OnConfirm1() { Confirm(CostOne(), nextLevel); }
    void OnConfirmMax() { Confirm(CostMax(), maxLevel); }
    void Confirm(int cost, int level);
    int CostOne() const;
    int CostMax() const;

    Child<EquipmentCellUI> cellFrom;
    Child<EquipmentCellUI> cellMax;
    Label cost1{this, "cost1"};
    Label costMax{this, "costMax"};
    Button buttonOne{this, "buttonOne", &EquipmentUpgradeUI::OnConfirm1};
    Button buttonMax{this, "buttonMax", &EquipmentUpgradeUI::OnConfirmMax};

    Ref<Equipment> equip;
    Callback<int> onUpgrade;
    int nextLevel = 0;
    int maxLevel = 0;
};

} // namespace velmor
