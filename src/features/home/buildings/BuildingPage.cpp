/*
 * Hooks a page to the dialog on its node and uses the castle's version to decide when to draw it
 * again.
 */
#include "features/home/buildings/BuildingPage.h"

#include "app/GameFlow.h"
#include "state/models/castles/CastleModel.h"

namespace velmor {

void BuildingPage::OnCreate()
{
    buildingUI = &GetNode().Get<BuildingUI>();
    buildingUI->RegisterActiveListener(*this);
    buildingUI->RegisterRefreshListener(*this);
}

void BuildingPage::OnStartUI(UIController&)
{
    // Called only to record the version, so the next refresh does not draw the page a second time.
    versionCastle.Changed(Castle().Version());
    Refresh();
    if (const std::optional<ContextTutorial> tutorial = PageTutorial())
        GameFlow::Instance().CheckPlayContextTutorial(*tutorial);
}

void BuildingPage::OnRefreshUI(UIController&)
{
    // The castle is null once the dialog has closed.
    if (Host().CastleData && versionCastle.Changed(Castle().Version()))
        Refresh();
}

} // namespace velmor
