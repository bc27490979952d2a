#pragma once

#include <string>

namespace velmor {

/// A picture that an image widget can draw. One without a file draws nothing.
struct Sprite {
    std::string name;
    /// A picture file that the content tool baked, on this device.
    std::string file;

    explicit operator bool() const { return !file.empty(); }
    bool operator==(const Sprite&) const = default;
};

} // namespace velmor
