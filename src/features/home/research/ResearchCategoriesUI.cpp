#include "features/home/research/ResearchCategoriesUI.h"

#include "features/home/research/ResearchCategoryUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchCategoriesUI);

ResearchCategoriesUI::ResearchCategoriesUI()
    : manage{{this, "toggleManage"}, {this, "tabManage"}, Text::GovernanceTab},
      army{{this, "toggleArmy"}, {this, "tabArmy"}, Text::ArmyTab}, equip{{this, "toggleEquip"},
                                                                          {this, "tabEquip"},
                                                                          Text::EquipmentTab},
      hero{{this, "toggleHero"}, {this, "tabHero"}, Text::HeroesTab}, factory{{this, "toggleFactory"},
                                                                              {this, "tabFactory"},
                                                                              Text::IndustryTab}
{
    for (const Tab* tab : Tabs())
        tab->toggle.OnChanged().Add(Owned([this, tab](bool on) {
            if (on)
                OnTabChanged(*tab);
        }));
}

void ResearchCategoriesUI::ShowTab(const Tab& tab)
{
    if (tab.toggle.IsOn())
        OnTabChanged(tab);
    else
        tab.toggle.SetOn(true);
}

void ResearchCategoriesUI::OnTabChanged(const Tab& selected)
{
    for (const Tab* tab : Tabs())
        tab->tree->Switch(tab == &selected);
    SetTitle(TextData::getClientText(selected.title));
    activeGroup = selected.tree;
}

void ResearchCategoriesUI::OnUIRefresh()
{
    if (activeGroup)
        activeGroup->Refresh();
}

void ResearchCategoriesUI::OnUIRemoved()
{
    for (const Tab* tab : Tabs())
        tab->tree->Clean();
    activeGroup = nullptr;
}

void OpenResearchTree(void (ResearchCategoriesUI::*show)(), Callback<> onClosed)
{
    OpenDialog<ResearchCategoriesUI>(
        "UI/ResearchCategoriesUI", GameUI::Instance().Owned([show](ResearchCategoriesUI& dialog) { (dialog.*show)(); }),
        std::move(onClosed));
}

} // namespace velmor
