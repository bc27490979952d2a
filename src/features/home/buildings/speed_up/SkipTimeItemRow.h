#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// One speed-up item: use it while there are some, else buy one.
class SkipTimeItemRow final : public Controller {
public:
    int ItemId() const;
    void RefreshInfo(int amount) const;

    /// The offer of the shop that sells the item.
    const int ShopId = Property<int>("shopId");
    Button ButtonUse{this, "objBtnUse"};
    Button ButtonBuy{this, "objBtnBuy"};

private:
    Image itemIcon{this, "itemIcon"};
    Label itemDesc{this, "itemDesc"};
    Label itemAmount{this, "itemAmount"};
    Label cost{this, "cost"};
};

} // namespace velmor
