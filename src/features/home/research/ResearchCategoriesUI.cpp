/*
 * Opens the research dialog and turns it to the requested tab, with ShowOn choosing the dialog's
 * method for each enum value.
 */
#include "features/home/research/ResearchCategoriesUI.h"

#include "features/home/research/OpenResearchTree.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchCategoriesUI);

namespace {

void ShowOn(ResearchCategoriesUI& dialog, ResearchTab tab)
{
    // Without a default case, compilers can warn about a tab added to the enum but not here.
    switch (tab) {
    case ResearchTab::Manage:
        return dialog.Show();
    case ResearchTab::Army:
        return dialog.ShowTabArmy();
    case ResearchTab::Equip:
        return dialog.ShowTabEquip();
    case ResearchTab::Hero:
        return dialog.ShowTabHero();
    case ResearchTab::Factory:
        return dialog.ShowTabFactory();
    }
}

} // namespace

void OpenResearchTree(ResearchTab tab, Callback<> onClosed)
{
    // The tab is captured by value, so the callback can outlive this call.
    OpenDialog<ResearchCategoriesUI>(
        "UI/ResearchCategoriesUI",
        GameUI::Instance().Owned([tab](ResearchCategoriesUI& dialog) { ShowOn(dialog, tab); }), std::move(onClosed));
}

} // namespace velmor
