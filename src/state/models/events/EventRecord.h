#pragma once

#include "framework/sync/SyncArrayPrimive.h"

namespace velmor {

/// What the badges, the event list and the home screen's icons ask of every event. `now` is server time.
class IEventStatus {
public:
    virtual bool IsRewardWaiting(int64_t now) const = 0;
    virtual bool IsDeactived(int64_t now) const = 0;
    /// 0 when no countdown is shown.
    virtual int CountdownEnd(int64_t now) const = 0;

protected:
    ~IEventStatus() = default;
};

/// An event whose state is a list of ints. Unless it says otherwise it is always listed, with no countdown.
class EventRecord : public SyncArrayPrimive<int>, public IEventStatus {
public:
    bool IsDeactived(int64_t) const override { return false; }
    int CountdownEnd(int64_t) const override { return 0; }

protected:
    bool Flag(int position) const { return At(position) > 0; }
    /// The countdown still shows in the event's last second.
    static int UnlessExpired(int expiredAt, int64_t now) { return expiredAt < now ? 0 : expiredAt; }
};

/// An event that the server switches on and off with a flag.
class HideableEventRecord : public EventRecord {
public:
    virtual bool Hide() const = 0;

    bool IsDeactived(int64_t) const final { return Hide(); }
};

} // namespace velmor
