#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

/// The panel of one event in the events window: what its record says, and a claim control while a reward waits. The
/// claim itself belongs to the list that shows the tab.
class EventTab : public UIGroup {
public:
    /// Draws the tab for that event: when it is selected, when the list is shown again, and after a claim.
    virtual void Refresh(int eventId) = 0;
    /// Every frame while the tab is shown.
    virtual void OnRefreshUI() {}
    /// When the window is cleaned up.
    virtual void Clean() {}

    /// Set by the list: claims the selected event.
    Callback<> OnClaim;
    /// Set by the list: the event's dot may have changed.
    Callback<int> OnEventUpdate;

protected:
    void Claim()
    {
        if (OnClaim)
            OnClaim();
    }

    /// The event that the layout binds the tab to; the window's slot for the tab lists the events it serves.
    const int boundEvent = GetNode().HasProperty("eventId") ? Property<int>("eventId") : 0;
};

} // namespace velmor
