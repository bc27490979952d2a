/*
 * Refresh draws at once and records the version it drew, so OnRefreshUI redraws only after a later
 * change.
 */
#include "features/events/tabs/FollowingEventTab.h"

namespace velmor {

void FollowingEventTab::Refresh(int)
{
    version.Changed(RecordVersion());
    following = true;
    Draw();
}

void FollowingEventTab::OnRefreshUI()
{
    if (!following || !version.Changed(RecordVersion()))
        return;
    Draw();
    if (OnEventUpdate)
        OnEventUpdate(boundEvent);
}

} // namespace velmor
