/*
 * Merges key, value pairs into the map; in 5, 10, 7 the unpaired 7 is ignored.
 */
#include "framework/sync/SyncMapInt.h"

namespace velmor {

void SyncMapInt::Sync(const MsgValue& value)
{
    SyncObject::Sync(value);
    const auto pairs = value.AsInts();
    for (size_t i = 0; i + 1 < pairs.size(); i += 2)
        entries.Set(pairs[i], pairs[i + 1]);
}

} // namespace velmor
