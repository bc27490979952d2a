/*
 * Merges integer entries into the map and raises the callback for keys that were absent.
 */
#include "framework/sync/SyncMapPrimitive.h"

namespace velmor {

template <class T>
void SyncMapPrimitive<T>::Sync(const MsgValue& value)
{
    SyncObject::Sync(value);
    for (const MsgEntry& entry : value.AsMap()) {
        if (entry.Value.GetKind() != MsgValue::Kind::Integer)
            continue;
        // Checked before Set, after which the key would always look known.
        const bool added = !this->Contains(entry.Key);
        this->entries.Set(entry.Key, static_cast<T>(entry.Value.AsInteger()));
        if (added)
            OnElementeAdded(entry.Key);
    }
}

template class SyncMapPrimitive<int>;

} // namespace velmor
