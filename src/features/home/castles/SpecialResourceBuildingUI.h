/*
 * Declares a dialog that keeps no state of its own: each Show overwrites the title and all four
 * widgets.
 */
#pragma once

#include "ui_common/dialogs/DialogController.h"

namespace velmor {

/// Explains a castle's special resource.
class SpecialResourceBuildingUI final : public DialogController {
public:
    void Show(int resourceType);

private:
    Image building{this, "building.picture"};
    Label description{this, "description"};
    Image bonusIcon{this, "bonusIcon"};
    Label bonus{this, "bonus"};
};

} // namespace velmor
