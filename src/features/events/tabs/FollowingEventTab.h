#pragma once

#include "features/events/tabs/EventTab.h"
#include "framework/ui/ChangeWatch.h"

#include <cstdint>

namespace velmor {

/// A tab that follows its record: a server change while it is shown redraws it and updates its event's dot.
class FollowingEventTab : public EventTab {
public:
    void Refresh(int eventId) override;
    void OnRefreshUI() override;
    void Clean() override { version.Reset(); }

protected:
    virtual void Draw() = 0;
    /// The record's version, or -1 when there is none.
    virtual int64_t RecordVersion() const = 0;

private:
    ChangeWatch version;
    bool following = false;
};

} // namespace velmor
