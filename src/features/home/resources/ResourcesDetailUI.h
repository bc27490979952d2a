#pragma once

#include "features/home/resources/OpenResourcesDetail.h"
#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// What the kingdom has and makes, with a tab for each kind of good.
class ResourcesDetailUI final : public TabbedDialog {
public:
    void Show(ResourcesTab tab) { ShowTab(tabs[static_cast<int>(tab)]); }

private:
    /// In the order of `ResourcesTab`.
    Tab tabs[4]{
        {this, "toggleGold", "tabGold", Text::GoldTab},
        {this, "toggleFood", "tabFood", Text::FoodTab},
        {this, "toggleSoldier", "tabSoldier", Text::ArmyTab},
        {this, "toggleSoldierEquip", "tabSoldierEquip", Text::MaterialsTab},
    };
};

} // namespace velmor
