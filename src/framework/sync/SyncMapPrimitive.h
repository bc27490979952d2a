#pragma once

#include "base/Callback.h"
#include "framework/sync/SyncMap.h"

namespace velmor {

/// Numbers by key, sent as a map. Keys are never removed.
template <class T>
class SyncMapPrimitive : public SyncMap<T> {
public:
    /// Raised with a new key, once its value is in place.
    Callback<int> OnElementeAdded;

    void Sync(const MsgValue& value) override;
};

extern template class SyncMapPrimitive<int>;

} // namespace velmor
