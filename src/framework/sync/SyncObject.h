#pragma once

#include "framework/net/codec/MsgValue.h"

namespace velmor {

/// The base of everything that mirrors server state. Main thread only. docs/models.md is the guide.
class SyncObject {
public:
    /// Asks the maps that use the flag to drop their elements at their next sync.
    static constexpr int FLAG_SYNC_RESET = 1;

    SyncObject() = default;
    SyncObject(const SyncObject&) = delete;
    SyncObject& operator=(const SyncObject&) = delete;
    virtual ~SyncObject();

    /// Grows with every Sync: a screen redraws when it differs from the one last drawn.
    int Version() const { return version; }

    virtual void Sync(const MsgValue& value);

    void SetUseSyncFlag(bool used) { usedSyncFlag = used; }
    void SetSyncFlag(int flag);

protected:
    virtual void OnFlagSynced(int flag);
    /// True once for each reset that was asked for.
    bool TakeResetFlag();
    void CopyVersion(const SyncObject& source) { version = source.version; }

private:
    int version = 0;
    int syncFlag = 0;
    bool usedSyncFlag = false;
};

} // namespace velmor
