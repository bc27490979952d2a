#include "features/home/research/ResearchCategoriesUI.h"

#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchCategoriesUI);

void OpenResearchTree(void (ResearchCategoriesUI::*show)(), Callback<> onClosed)
{
    OpenDialog<ResearchCategoriesUI>(
        "UI/ResearchCategoriesUI", GameUI::Instance().Owned([show](ResearchCategoriesUI& dialog) { (dialog.*show)(); }),
        std::move(onClosed));
}

} // namespace velmor
