/*
 * Connects the academy page to its slots, the time breakdown and the research tree. A full Refresh
 * forces the slots to redraw, while OnRefreshUI polls them and passes a change on to the host
 * page.
 */
#include "features/home/research/ResearchUI.h"

#include "features/home/buildings/BuildingUI.h"
#include "features/home/research/OpenResearchTree.h"
#include "features/home/research/ResearchInfoDetailUI.h"
#include "ui_common/dialogs/OpenDialog.h"

namespace velmor {

VELMOR_CONTROLLER(ResearchUI);

ResearchUI::ResearchUI()
{
    // Tapping a free slot does the same as the management button.
    researchSlots->OnFreeSlotTap.Add(Owned(&ResearchUI::OnManagement));
}

void ResearchUI::Refresh()
{
    // Without this, Refresh would skip the drawing when nothing in the model has changed.
    researchSlots->Invalidate();
    researchSlots->Refresh();
}

void ResearchUI::OnRefreshUI(UIController& controller)
{
    // A finished research may have changed the time that the academy saves.
    if (researchSlots->Refresh())
        Host().Refresh();
    BuildingPage::OnRefreshUI(controller);
}

void ResearchUI::ShowInfoDetail()
{
    // The castle is read when the dialog is filled, not captured at the tap.
    OpenDialog<ResearchInfoDetailUI>("UI/ResearchInfoDetailUI",
                                     Owned([this](ResearchInfoDetailUI& dialog) { dialog.Show(Castle()); }));
}

void ResearchUI::OnManagement()
{
    OpenResearchTree();
}

void ResearchUI::OnArmy()
{
    OpenResearchTree(ResearchTab::Army);
}

void ResearchUI::OnTrangBi()
{
    OpenResearchTree(ResearchTab::Equip);
}

void ResearchUI::OnHero()
{
    OpenResearchTree(ResearchTab::Hero);
}

void ResearchUI::OnFactory()
{
    OpenResearchTree(ResearchTab::Factory);
}

} // namespace velmor
