#pragma once

#include "base/Ref.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncObject.h"

#include <string>
#include <vector>

namespace velmor {

/// A list of int, int64_t or std::string that every sync replaces whole.
/// It is also the base of the records that are sent as an array and read by position.
template <class T>
class SyncArrayPrimive : public SyncObject {
public:
    SyncArrayPrimive();
    explicit SyncArrayPrimive(int size);
    ~SyncArrayPrimive() override;

    void Sync(const MsgValue& value) override;

    int Count() const { return static_cast<int>(values.size()); }
    /// Zero or empty outside the list.
    T operator[](int index) const { return At(index); }
    T At(int index) const
    {
        return static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)] : T();
    }
    /// A local write, for records that the client builds itself. Throws outside the list.
    void Set(int index, T value);
    /// Sync's change for a non-empty array, without counting a sync.
    void ReplaceValues(std::span<const T> replacement) { values.assign(replacement.begin(), replacement.end()); }
    bool Contains(const T& value) const;
    /// A copy. The list itself lives in the records' pool, as thousands of records arrive with two lists each.
    std::vector<T> Values() const { return {values.begin(), values.end()}; }

    auto begin() const { return values.begin(); }
    auto end() const { return values.end(); }

    template <class Self = SyncArrayPrimive>
    Ref<Self> Clone() const
    {
        auto clone = MakeRef<Self>();
        static_cast<SyncArrayPrimive&>(*clone).values = values;
        return clone;
    }

private:
    std::vector<T, ModelAllocator<T>> values;
};

extern template class SyncArrayPrimive<int>;
extern template class SyncArrayPrimive<int64_t>;
extern template class SyncArrayPrimive<std::string>;

} // namespace velmor
