#pragma once

#include "framework/sync/SyncMap.h"

namespace velmor {

/// Ints by key, sent as an array of key, value pairs. Keys are never removed.
class SyncMapInt : public SyncMap<int> {
public:
    void Sync(const MsgValue& value) override;
};

} // namespace velmor
