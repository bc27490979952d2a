/*
 * Ties each research tab to its toggle, its content node and its title, and gives each a method
 * that turns the dialog to it.
 */
#pragma once

#include "ui_common/dialogs/TabbedDialog.h"

namespace velmor {

/// The research trees, one on each tab.
class ResearchCategoriesUI final : public TabbedDialog {
public:
    // Shows the governance tab, the one OpenResearchTree uses when no tab is given.
    void Show() { ShowTab(manage); }
    void ShowTabArmy() { ShowTab(army); }
    void ShowTabEquip() { ShowTab(equip); }
    void ShowTabHero() { ShowTab(hero); }
    void ShowTabFactory() { ShowTab(factory); }

private:
    Tab manage{this, "toggleManage", "tabManage", Text::GovernanceTab};
    Tab army{this, "toggleArmy", "tabArmy", Text::ArmyTab};
    Tab equip{this, "toggleEquip", "tabEquip", Text::EquipmentTab};
    Tab hero{this, "toggleHero", "tabHero", Text::HeroesTab};
    Tab factory{this, "toggleFactory", "tabFactory", Text::IndustryTab};
};

} // namespace velmor
