#pragma once

#include "data/text/TextData.h"
#include "framework/ui/UIGroup.h"
#include "ui_common/dialogs/DialogController.h"

#include <array>

namespace velmor {

enum class ResourcesTab { Gold, Food, Soldier, SoldierEquip };

/// What the kingdom has and makes, with a tab for each kind of good.
class ResourcesDetailUI final : public DialogController {
public:
    ResourcesDetailUI();

    void ShowTab(ResourcesTab which);

    void OnUIActive() override { SwitchActiveGroup(true); }
    void OnUIDeactive() override { SwitchActiveGroup(false); }
    void OnUIRemoved() override;

private:
    struct Tab {
        Toggle toggle;
        Child<UIGroup> group;
        Text title;
    };

    void OnTabChanged(const Tab& selected);
    void SwitchActiveGroup(bool active) const;

    /// In the order of `ResourcesTab`.
    const std::array<Tab, 4> tabs{{
        {{this, "toggleGold"}, {this, "tabGold"}, Text::GoldTab},
        {{this, "toggleFood"}, {this, "tabFood"}, Text::FoodTab},
        {{this, "toggleSoldier"}, {this, "tabSoldier"}, Text::ArmyTab},
        {{this, "toggleSoldierEquip"}, {this, "tabSoldierEquip"}, Text::MaterialsTab},
    }};
    Weak<UIGroup> activeGroup;
};

void OpenResourcesDetail(ResourcesTab tab);

} // namespace velmor
