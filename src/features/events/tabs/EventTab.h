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
    /// Every frame while its list is shown, whether the tab is or not: for what keeps an event's dot true.
    virtual void OnListRefreshUI() {}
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

    /// A tab's claim control and the line that stands in its place while nothing waits; the layouts name both.
    struct ClaimLine {
        ClaimLine(EventTab* tab, std::string_view buttonId, std::string_view statusId)
            : button(tab, buttonId, &EventTab::Claim), status(tab, statusId)
        {
        }

        /// The control while a reward waits, else the line, and neither without a record. True while one waits.
        bool Show(bool hasRecord, bool claimable) const
        {
            button.SetActive(claimable);
            status.SetActive(hasRecord && !claimable);
            return claimable;
        }

        /// The same for a record that says itself whether its reward waits.
        template <class Record>
        bool Show(const Record* record) const
        {
            return Show(record != nullptr, record && record->CanGetReward());
        }

        Button button;
        Label status;
    };

    /// The event that the layout binds the tab to; the window's slot for the tab lists the events it serves.
    const int boundEvent = GetNode().HasProperty("eventId") ? Property<int>("eventId") : 0;
};

} // namespace velmor
