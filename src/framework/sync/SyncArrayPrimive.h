#pragma once

#include "base/Ref.h"
#include "framework/sync/ModelPool.h"
#include "framework/sync/SyncObject.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

namespace velmor {

/// The numbers of a SyncArrayPrimive: a pointer and two 32-bit counts, against a vector's three pointers, since
/// thousands of records arrive with a list or two each and the bytes of each record are what a large batch waits on.
template <class T>
class PooledList {
    static_assert(std::is_trivially_copyable_v<T>);

public:
    PooledList() = default;
    explicit PooledList(size_t size) { assign(size); }
    PooledList(const PooledList& other) { assign(other.begin(), other.end()); }
    PooledList& operator=(const PooledList& other)
    {
        if (this != &other)
            assign(other.begin(), other.end());
        return *this;
    }
    ~PooledList() { Release(); }

    size_t size() const { return count; }
    const T* begin() const { return elements; }
    const T* end() const { return elements + count; }
    const T& operator[](size_t index) const { return elements[index]; }
    T& at(size_t index)
    {
        if (index >= count)
            throw std::out_of_range("No element " + std::to_string(index) + " in a list of " + std::to_string(count));
        return elements[index];
    }

    void clear() { count = 0; }
    /// So many zeros.
    void assign(size_t size)
    {
        Reserve(size);
        std::fill_n(elements, size, T());
        count = static_cast<uint32_t>(size);
    }
    template <class Iterator>
    void assign(Iterator first, Iterator last)
    {
        const auto size = static_cast<size_t>(std::distance(first, last));
        Reserve(size);
        std::copy(first, last, elements);
        count = static_cast<uint32_t>(size);
    }

private:
    // The elements are dropped, not kept: every caller writes the whole list next.
    void Reserve(size_t size)
    {
        if (size <= capacity)
            return;
        if (size > UINT32_MAX)
            throw std::length_error("A synchronised list too long");
        Release();
        elements = static_cast<T*>(ModelPool::AllocateNumbers(size * sizeof(T)));
        capacity = static_cast<uint32_t>(size);
    }
    void Release()
    {
        if (elements)
            ModelPool::FreeNumbers(elements, capacity * sizeof(T));
        elements = nullptr;
        capacity = count = 0;
    }

    T* elements = nullptr;
    uint32_t count = 0;
    uint32_t capacity = 0;
};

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
    /// A copy. The list itself lives in the pool, as thousands of records arrive with two lists each.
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
    using Storage =
        std::conditional_t<std::is_trivially_copyable_v<T>, PooledList<T>, std::vector<T, ModelAllocator<T>>>;
    Storage values;
};

extern template class SyncArrayPrimive<int>;
extern template class SyncArrayPrimive<int64_t>;
extern template class SyncArrayPrimive<std::string>;

} // namespace velmor
