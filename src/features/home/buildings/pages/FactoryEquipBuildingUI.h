#pragma once

#include "features/home/buildings/BuildingPage.h"

namespace velmor {

/// Any of the five factories: what it makes.
class FactoryEquipBuildingUI final : public BuildingPage {
private:
    void Refresh() override;

    Image equipMaterial{this, "equipMaterial.picture"};
    Label equipName{this, "equipName"};
};

} // namespace velmor
