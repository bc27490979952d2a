#include "features/home/buildings/BuildingPage.h"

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
    versionCastle.Changed(Castle().Version());
    Refresh();
}

void BuildingPage::OnRefreshUI(UIController&)
{
    if (Host().CastleData && versionCastle.Changed(Castle().Version()))
        Refresh();
}

} // namespace velmor
