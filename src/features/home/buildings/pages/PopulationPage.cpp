/*
 * Repeats RefreshPopulation at a limited rate, on top of what the base page does.
 */
#include "features/home/buildings/pages/PopulationPage.h"

#include "data/VelmorSettings.h"
#include "engine/core/Time.h"

namespace velmor {

void PopulationPage::OnRefreshUI(UIController& controller)
{
    BuildingPage::OnRefreshUI(controller);
    // The castle is tested first, since a refresh reads it.
    if (Host().CastleData && Time::Now() > nextRefreshDataTime) {
        nextRefreshDataTime = Time::Now() + VelmorSettings::RefreshDataRate();
        RefreshPopulation();
    }
}

} // namespace velmor
