#pragma once

#include "features/home/buildings/BuildingPage.h"

namespace velmor {

/// The warehouse: how much of each good it holds, and how much it keeps from plunderers.
class WarehouseUI final : public BuildingPage {
private:
    void Refresh() override;

    Label safeAmount{this, "safeAmount"};
    Template<Node> goods{this, "goods"};
};

} // namespace velmor
