#pragma once

#include "framework/sync/SyncArrayPrimive.h"
#include "framework/sync/SyncMapSyncObject.h"

namespace velmor {

/// The records of the events that have no sync key of their own, by event id. Each known id has its own record class.
class EventMap : public SyncMapSyncObject<SyncArrayPrimive<int>> {
public:
    EventMap();

    static bool IsKnown(int eventId);

    /// A record that was removed and is sent again gets its class back.
    void Sync(const MsgValue& value) override;

private:
    void AddRecord(int eventId);
};

} // namespace velmor
