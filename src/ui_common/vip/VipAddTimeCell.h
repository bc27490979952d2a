#pragma once

#include "engine/Widgets.h"
#include "ui_common/widgets/GrayscaleButton.h"

namespace velmor {

/// A row of a shop list that adds something to the player or a hero: the item is used while some are owned, and
/// bought otherwise. A row without a price can only be used.
class VipAddTimeCell final : public Controller {
public:
    /// A negative `costCash` leaves out the buy button.
    void Show(int row, int itemId, int count, int costCash);

    int Index = 0;
    GrayscaleButton ObjBtnUse{this, "objBtnUse"};
    GrayscaleButton ObjBtnBuy{this, "objBtnBuy"};

private:
    Image itemIcon{this, "itemIcon.picture"};
    Label itemName{this, "itemName"};
    Label description{this, "description"};
    Label effect{this, "effect"};
    Label quanlity{this, "quanlity"};
    Label cash{this, "cash"};
};

} // namespace velmor
