/*
 * Holds a color as four floats, opaque white unless set otherwise.
 */
#pragma once

#include <cstdint>

namespace velmor {

/// Channels run from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color Rgb(std::uint32_t rrggbb)
    {
        // Bits above the lowest 24 are ignored and alpha stays 1.
        return {(rrggbb >> 16 & 0xFF) / 255.f, (rrggbb >> 8 & 0xFF) / 255.f, (rrggbb & 0xFF) / 255.f};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

} // namespace velmor
