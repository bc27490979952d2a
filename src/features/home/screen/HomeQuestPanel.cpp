/*
 * Updates the suggested quest only when the activity version changes, or on Redraw, which resets
 * the watch to force it.
 */
#include "features/home/screen/HomeQuestPanel.h"

#include "state/models/ClientModel.h"
#include "state/models/events/ActivityModel.h"

namespace velmor {

VELMOR_CONTROLLER(HomeQuestPanel);

void HomeQuestPanel::Redraw()
{
    versionActivity.Reset();
    RefreshChanged();
}

void HomeQuestPanel::RefreshChanged()
{
    if (versionActivity.Changed(Client().Activity().Version()))
        prompts->UpdateSuggestQuest();
}

} // namespace velmor
