#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace velmor {

/// The one way from a float to an integer: truncates, saturates at the type's limits, and gives 0 for NaN.
template <class Integer>
constexpr Integer Truncate(double value)
{
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value)
{
    return Truncate<int>(value);
}

constexpr std::int64_t ToLong(double value)
{
    return Truncate<std::int64_t>(value);
}

inline int FloorToInt(double value)
{
    return ToInt(std::floor(value));
}

inline int CeilToInt(double value)
{
    return ToInt(std::ceil(value));
}

/// Halves go to the even neighbour.
inline int RoundToInt(double value)
{
    return ToInt(std::nearbyint(value));
}

/// Unlike `std::clamp`, defined for an empty range too: the lower limit is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high)
{
    return value < low ? low : value > high ? high : value;
}

/// For sums of the server's figures, which may each stand at the type's limit: the sum holds there instead of wrapping.
template <std::integral Integer>
constexpr Integer SaturatingAdd(Integer a, Integer b)
{
    Integer sum{};
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b < 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::integral Integer>
constexpr Integer SaturatingSub(Integer a, Integer b)
{
    Integer difference{};
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b > 0 ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

template <std::integral Integer>
constexpr Integer SaturatingMul(Integer a, Integer b)
{
    Integer product{};
    if (!__builtin_mul_overflow(a, b, &product))
        return product;
    return (a < 0) != (b < 0) ? std::numeric_limits<Integer>::min() : std::numeric_limits<Integer>::max();
}

/// `part / whole`, and 0 when the whole is 0.
constexpr float Ratio(double part, double whole)
{
    return whole == 0 ? 0.f : static_cast<float>(part) / static_cast<float>(whole);
}

/// `t` is held to 0..1.
constexpr float Lerp(float from, float to, float t)
{
    return from + (to - from) * Clamp(t, 0.f, 1.f);
}

} // namespace velmor
