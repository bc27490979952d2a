#pragma once

#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velmor {

/// A map that iterates in insertion order. Adding or removing an entry invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> initial)
    {
        for (const Entry& entry : initial)
            Set(entry.first, entry.second);
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const
    {
        const auto found = positions.find(key);
        return found == positions.end() ? nullptr : &entries[found->second].second;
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

    bool Contains(const Key& key) const { return positions.contains(key); }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key)
    {
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, Value{});
        return entries[position->second].second;
    }

    /// A replaced entry keeps its place.
    void Set(const Key& key, Value value)
    {
        const auto [position, added] = positions.try_emplace(key, entries.size());
        if (added)
            entries.emplace_back(key, std::move(value));
        else
            entries[position->second].second = std::move(value);
    }

    bool Remove(const Key& key)
    {
        const auto found = positions.find(key);
        if (found == positions.end())
            return false;
        const std::size_t removed = found->second;
        positions.erase(found);
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (std::size_t index = removed; index < entries.size(); ++index)
            positions[entries[index].first] = index;
        return true;
    }

    /// Room for this many entries, so that a large batch arriving at once grows neither the list nor the table.
    void Reserve(std::size_t count)
    {
        entries.reserve(count);
        positions.reserve(count);
    }

    void Clear()
    {
        entries.clear();
        positions.clear();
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
    std::unordered_map<Key, std::size_t> positions;
};

} // namespace velmor
