#include "framework/sync/SyncObject.h"

namespace velmor {

SyncObject::~SyncObject() = default;

void SyncObject::Sync(const MsgValue&)
{
    ++version;
}

void SyncObject::SetSyncFlag(int flag)
{
    if (usedSyncFlag)
        syncFlag |= flag;
    OnFlagSynced(flag);
}

void SyncObject::OnFlagSynced(int) {}

bool SyncObject::TakeResetFlag()
{
    const bool reset = (syncFlag & FLAG_SYNC_RESET) != 0;
    syncFlag &= ~FLAG_SYNC_RESET;
    return reset;
}

} // namespace velmor
