#pragma once

#include "data/text/TextData.h"
#include "ui_common/dialogs/DialogController.h"

#include <array>

namespace velmor {

class ResearchCategoryUI;

/// The research trees, one on each tab.
class ResearchCategoriesUI final : public DialogController {
public:
    ResearchCategoriesUI();

    void Show() { ShowTab(manage); }
    void ShowTabArmy() { ShowTab(army); }
    void ShowTabEquip() { ShowTab(equip); }
    void ShowTabHero() { ShowTab(hero); }
    void ShowTabFactory() { ShowTab(factory); }

    void OnUIActive() override { OnUIRefresh(); }
    void OnUIRefresh() override;
    void OnUIRemoved() override;

private:
    struct Tab {
        Toggle toggle;
        Child<ResearchCategoryUI> tree;
        Text title;
    };

    std::array<const Tab*, 5> Tabs() const { return {&manage, &army, &equip, &hero, &factory}; }
    void ShowTab(const Tab& tab);
    void OnTabChanged(const Tab& selected);

    Tab manage;
    Tab army;
    Tab equip;
    Tab hero;
    Tab factory;
    Weak<ResearchCategoryUI> activeGroup;
};

/// Opens the dialog on the tab that `show` selects.
void OpenResearchTree(void (ResearchCategoriesUI::*show)() = &ResearchCategoriesUI::Show, Callback<> onClosed = {});

} // namespace velmor
