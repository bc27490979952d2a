#pragma once

#include "base/OrderedMap.h"
#include "framework/sync/SyncObject.h"

namespace velmor {

/// The readers that every synchronised map has. Entries keep the order in which they arrived.
template <class Value>
class SyncMap : public SyncObject {
public:
    const OrderedMap<int, Value>& Dictionary() const { return entries; }
    int Count() const { return static_cast<int>(entries.size()); }
    bool Contains(int key) const { return entries.Contains(key); }
    /// Throws for an absent key.
    const Value& operator[](int key) const { return entries.At(key); }
    /// Zero or null for an absent key.
    Value Get(int key) const
    {
        const Value* found = entries.Find(key);
        return found ? *found : Value();
    }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

protected:
    OrderedMap<int, Value> entries;
};

} // namespace velmor
