/*
 * Redraws the research slots and takes a tap on a free one to the academy, through a handler
 * attached once at creation.
 */
#include "features/home/screen/HomeResearchPanel.h"

#include "features/home/buildings/OpenBuilding.h"
#include "state/models/ClientModel.h"

namespace velmor {

VELMOR_CONTROLLER(HomeResearchPanel);

void HomeResearchPanel::OnCreate()
{
    researchSlots->OnFreeSlotTap.Add(Owned(&HomeResearchPanel::ShowResearchSlotEmpty));
}

void HomeResearchPanel::Redraw()
{
    researchSlots->Invalidate();
    RefreshChanged();
}

void HomeResearchPanel::ShowResearchSlotEmpty()
{
    // Without a capital castle the tap does nothing.
    if (const Ref<CastleModel>& capital = Client().CapitalCastle())
        OpenBuilding(capital, BuildingType::Academy);
}

} // namespace velmor
