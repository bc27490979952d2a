/*
 * Shows the peasant room that DataHelper::TrainingGroupPeasants works out for the page's castle,
 * with a plus in front.
 */
#include "features/home/buildings/pages/TrainingGroupUI.h"

#include "framework/ui/StringHelper.h"
#include "state/rules/castles/Capacities.h"

namespace velmor {

VELMOR_CONTROLLER(TrainingGroupUI);

void TrainingGroupUI::Refresh()
{
    maxSoldiers.SetText("+" + StringHelper::FormatNumber(DataHelper::TrainingGroupPeasants(Castle())));
}

} // namespace velmor
