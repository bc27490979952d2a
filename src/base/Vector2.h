/*
 * A pair of floats handled by value: the operators return a new pair and leave their operands
 * unchanged.
 */
#pragma once

#include "base/Numbers.h"

namespace velmor {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vector2&) const = default;

    float Length() const { return std::hypot(x, y); }
};

constexpr Vector2 Lerp(Vector2 from, Vector2 to, float t)
{
    // Each axis goes through the scalar Lerp, which therefore decides what a t outside 0 to 1
    // does.
    return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)};
}

} // namespace velmor
