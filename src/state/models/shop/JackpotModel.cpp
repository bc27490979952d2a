/*
 * Syncs the jackpot and then notifies a single listener, which a later registration replaces.
 */
#include "state/models/shop/JackpotModel.h"

namespace velmor {

JackpotModel::JackpotModel() = default;

void JackpotModel::SetDataSyncedEvent(Callback<const JackpotModel&> onSynced)
{
    onDataSynced = std::move(onSynced);
}

void JackpotModel::Sync(const MsgValue& value)
{
    // Must come first, so that the listener sees the new values.
    SyncModel::Sync(value);
    onDataSynced(*this);
}

} // namespace velmor
