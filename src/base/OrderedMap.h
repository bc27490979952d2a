#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmor {

/// A map that iterates in insertion order. Adding or removing an entry invalidates iterators and references.
/// The index is one flat table of positions: a node for each entry cost an allocation for each record that arrived.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(const OrderedMap&) = default;
    OrderedMap& operator=(const OrderedMap&) = default;
    OrderedMap(OrderedMap&& other) noexcept
        : entries(std::move(other.entries)), slots(std::move(other.slots)), shift(std::exchange(other.shift, 64)),
          mixed(other.mixed)
    {
        other.Clear();
    }
    OrderedMap& operator=(OrderedMap&& other) noexcept
    {
        entries = std::move(other.entries);
        slots = std::move(other.slots);
        shift = std::exchange(other.shift, 64);
        mixed = other.mixed;
        other.Clear();
        return *this;
    }

    OrderedMap(std::initializer_list<Entry> initial)
    {
        for (const Entry& entry : initial)
            Set(entry.first, entry.second);
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const size_t slot = SlotOf(key);
        return slot == NoSlot ? nullptr : &entries[slots[slot] - 1].second;
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const
    {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("No entry with key " + Describe(key));
    }

    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    Value ValueOr(const Key& key, Value fallback = {}) const
    {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    bool Contains(const Key& key) const { return SlotOf(key) != NoSlot; }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key)
    {
        if (Value* known = Find(key))
            return *known;
        return Append(key, Value{});
    }

    /// A replaced entry keeps its place.
    void Set(const Key& key, Value value)
    {
        if (Value* known = Find(key))
            *known = std::move(value);
        else
            Append(key, std::move(value));
    }

    bool Remove(const Key& key)
    {
        const size_t slot = SlotOf(key);
        if (slot == NoSlot)
            return false;
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(slots[slot] - 1));
        // Every later entry moves down one place, so the table is laid again.
        Index(slots.size());
        return true;
    }

    /// Room for this many entries, so that a large batch arriving at once grows neither the list nor the table.
    void Reserve(std::size_t count)
    {
        entries.reserve(count);
        if (TableSizeFor(count) > slots.size())
            Index(TableSizeFor(count));
    }

    void Clear()
    {
        entries.clear();
        std::fill(slots.begin(), slots.end(), 0);
    }

    std::vector<Key> Keys() const
    {
        std::vector<Key> keys;
        keys.reserve(entries.size());
        for (const Entry& entry : entries)
            keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const
    {
        std::vector<Value> values;
        values.reserve(entries.size());
        for (const Entry& entry : entries)
            values.push_back(entry.second);
        return values;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    static constexpr size_t NoSlot = SIZE_MAX;

    // At most half full, so that a probe is short.
    static size_t TableSizeFor(size_t count) { return count == 0 ? 0 : std::bit_ceil(std::max<size_t>(8, 2 * count)); }

    // Keys that run one after another take slots one after another, so that a batch walks the table in order. Keys
    // that crowd into the same slots make the table mix them instead, from then on.
    size_t Home(const Key& key) const
    {
        const auto hash = static_cast<uint64_t>(std::hash<Key>{}(key));
        if (mixed)
            return static_cast<size_t>((hash * 0x9E3779B97F4A7C15ull) >> shift);
        return static_cast<size_t>(hash) & (slots.size() - 1);
    }

    size_t SlotOf(const Key& key) const
    {
        if (slots.empty())
            return NoSlot;
        const size_t mask = slots.size() - 1;
        for (size_t slot = Home(key);; slot = (slot + 1) & mask) {
            const uint32_t position = slots[slot];
            if (position == 0)
                return NoSlot;
            if (entries[position - 1].first == key)
                return slot;
        }
    }

    // False when the keys crowd together, after which they are mixed and the table is to be laid again.
    bool Place(size_t index)
    {
        constexpr size_t CrowdedProbes = 32;
        const size_t mask = slots.size() - 1;
        size_t slot = Home(entries[index].first);
        for (size_t probes = 0; slots[slot] != 0; ++probes) {
            if (probes == CrowdedProbes && !mixed) {
                mixed = true;
                return false;
            }
            slot = (slot + 1) & mask;
        }
        slots[slot] = static_cast<uint32_t>(index + 1);
        return true;
    }

    // Lays the table anew at this size, a power of two.
    void Index(size_t size)
    {
        slots.assign(size, 0);
        shift = size == 0 ? 64 : 64 - std::countr_zero(size);
        for (size_t index = 0; index < entries.size(); ++index) {
            if (!Place(index))
                return Index(size);
        }
    }

    Value& Append(const Key& key, Value value)
    {
        if (TableSizeFor(entries.size() + 1) > slots.size())
            Index(TableSizeFor(std::max<size_t>(entries.size() + 1, 2 * entries.size())));
        entries.emplace_back(key, std::move(value));
        if (!Place(entries.size() - 1))
            Index(slots.size());
        return entries.back().second;
    }

    static std::string Describe(const Key& key)
    {
        if constexpr (std::is_convertible_v<Key, std::string>)
            return key;
        else if constexpr (std::is_arithmetic_v<Key> || std::is_enum_v<Key>)
            return std::to_string(static_cast<long long>(key));
        else
            return "of that value";
    }

    std::vector<Entry> entries;
    /// One more than the entry's position; zero for a free slot.
    std::vector<uint32_t> slots;
    int shift = 64;
    bool mixed = false;
};

} // namespace velmor
