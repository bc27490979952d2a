#pragma once

#include "base/Callback.h"
#include "engine/Widgets.h"

#include <cstdint>
#include <string_view>

namespace velmor {

/// A row of an event list, or of the payment milestones: a name, a dot where a reward waits, and for an event the
/// time it has left. A tap hands the row to the list.
class EventRewardRow final : public Controller {
public:
    /// An event's row; `expiredAt` 0 shows no countdown.
    void Show(int row, int eventId, bool selected, bool notify, int expiredAt);
    /// A row that is not an event's. The countdown stays as it was.
    void Show(int row, std::string_view name, bool selected, bool notify);
    void SetSelected(bool selected);
    void RefreshNotify(bool notify) const { objNotify.SetActive(notify); }
    void ShowHot(bool show) const;
    void RefreshTimer();

    int Index = 0;
    bool Selected = false;
    /// Set by the list that shows the row.
    Callback<EventRewardRow&> OnTapped;

private:
    void OnUpdate() override;
    void Tap();

    Button button{this, "", &EventRewardRow::Tap};
    Label eventName{this, "eventName"};
    Node objNotify{this, "objNotify"};
    Label timer{this, "timer"};
    Optional<Node> animHot{this, "animHot"};
    int expiredAt = 0;
    int preSec = 0;
};

} // namespace velmor
