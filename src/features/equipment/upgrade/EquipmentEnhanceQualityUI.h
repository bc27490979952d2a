#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentCellUI;

/// Raises a piece's quality by one for the next quality's material, which also raises its level cap.
class EquipmentEnhanceQualityUI final : public DialogController {
public:
    EquipmentEnhanceQualityUI();

    void ShowEnhanceQuality(Ref<Equipment> equipment, Callback<> onConfirm);
    /// Closes at the highest quality.
    void Refresh();

private:
    void Confirm() { onConfirm(); }

    Image qualityFrom{this, "qualityFrom"};
    Image qualityTo{this, "qualityTo"};
    Label levelMaxFrom{this, "levelMaxFrom"};
    Label levelMaxTo{this, "levelMaxTo"};
    Child<EquipmentCellUI> cellFrom;
    Child<EquipmentCellUI> cellTo;
    Image materialIcon{this, "materialRow.material.picture"};
    Label cost{this, "materialRow.cost"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentEnhanceQualityUI::Confirm};

    Ref<Equipment> equip;
    Callback<> onConfirm;
};

} // namespace velmor
