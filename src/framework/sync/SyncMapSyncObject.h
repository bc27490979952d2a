#pragma once

#include "base/Ref.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncMap.h"

namespace velmor {

/// Array-shaped records by key. An entry without a value removes its key.
template <class T>
class SyncMapSyncObject : public SyncMap<Ref<T>> {
public:
    SyncMapSyncObject() = default;
    explicit SyncMapSyncObject(const OrderedMap<int, Ref<T>>& initial) { this->entries = initial; }

    using SyncMap<Ref<T>>::Dictionary;
    /// For maps that the client builds itself, such as a force being set up.
    OrderedMap<int, Ref<T>>& Dictionary() { return this->entries; }

    void Sync(const MsgValue& value) override
    {
        SyncObject::Sync(value);
        if (this->TakeResetFlag())
            this->entries.Clear();
        for (const MsgEntry& entry : value.AsMap()) {
            if (entry.Value.IsNull())
                this->entries.Remove(entry.Key);
            else if (entry.Value.GetKind() != MsgValue::Kind::Integer)
                FindOrAdd(entry.Key).Sync(entry.Value);
        }
    }

    /// Every element is copied too.
    template <class Self = SyncMapSyncObject>
    Ref<Self> Clone() const
    {
        auto clone = MakeRef<Self>();
        for (const auto& [key, element] : *this)
            clone->Dictionary().Set(key, element->template Clone<T>());
        return clone;
    }

private:
    T& FindOrAdd(int key)
    {
        if (!this->Contains(key))
            this->entries.Set(key, MakeModel<T>());
        return *this->entries.At(key);
    }
};

} // namespace velmor
