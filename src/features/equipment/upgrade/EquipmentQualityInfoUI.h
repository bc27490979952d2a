#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// What a set gives at each of the five qualities.
class EquipmentQualityInfoUI final : public DialogController {
public:
    /// `setId` is the piece's `ClothesInfo.Kind`.
    void ShowInfo(int setId) const;

private:
    Label setName{this, "setName"};
    List<Label> setEffects{this, "setEffects"};
    List<Image> qualityIcons{this, "qualityIcons"};
};

} // namespace velmor
