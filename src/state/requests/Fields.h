/*
 * Encodes a list of values into one payload, taking each key from the position and the encoding
 * from the C++ type.
 */
#pragma once

#include "framework/net/codec/FBEncode.h"

#include <concepts>

namespace velmor {

namespace detail {

// The exact type decides, not the value: an `int64_t` of 5 goes to `addLong`, and a type not named
// here goes to `addString`.
template <class T>
void AddField(FBEncode& fields, int key, const T& value)
{
    if constexpr (std::same_as<T, bool>)
        fields.addBoolean(key, value);
    else if constexpr (std::same_as<T, int>)
        fields.addInt(key, value);
    else if constexpr (std::same_as<T, int64_t>)
        fields.addLong(key, value);
    else if constexpr (std::same_as<T, std::vector<int>>)
        fields.addArrayInt(key, value);
    else if constexpr (std::same_as<T, std::vector<std::string>>)
        fields.addArrayString(key, value);
    else
        fields.addString(key, value);
}

} // namespace detail

/// A payload with these values under the keys 0, 1, 2 and so on.
template <class... Values>
FBEncode Fields(const Values&... values)
{
    // `Fields(7, true)` puts 7 under key 0 with `addInt` and true under key 1 with `addBoolean`.
    FBEncode fields;
    [[maybe_unused]] int key = 0;
    (detail::AddField(fields, key++, values), ...);
    return fields;
}

} // namespace velmor
