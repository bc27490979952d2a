#pragma once

#include "base/Ref.h"
#include "ui_common/dialogs/DialogController.h"

namespace velmor {

class Equipment;
class EquipmentCellUI;

/// The steps that take a piece one grade up for a material.
enum class EquipmentStep {
    Quality, ///< the next quality, which also raises the level cap
    Star,    ///< one more star, for Blackstone
};

/// A piece before and after one step, with the material that the step costs. The count shows red when short, and
/// the server refuses; `Refresh` closes it once no step is left.
class EquipmentStepUI final : public DialogController {
public:
    EquipmentStepUI();

    void Show(EquipmentStep shown, Ref<Equipment> equipment, Callback<> onConfirm);
    void Refresh();

private:
    void Confirm() { onConfirm(); }
    void ShowQuality();
    void ShowStar();

    Optional<Image> qualityFrom{this, "qualityFrom"};
    Optional<Image> qualityTo{this, "qualityTo"};
    Optional<Label> levelMaxFrom{this, "levelMaxFrom"};
    Optional<Label> levelMaxTo{this, "levelMaxTo"};
    Child<EquipmentCellUI> cellFrom;
    Child<EquipmentCellUI> cellTo;
    Image materialIcon{this, "materialRow.material.picture"};
    Label cost{this, "materialRow.cost"};
    Button buttonConfirm{this, "buttonConfirm", &EquipmentStepUI::Confirm};

    EquipmentStep step = EquipmentStep::Quality;
    Ref<Equipment> equip;
    Callback<> onConfirm;
};

} // namespace velmor
