#pragma once

#include <optional>
#include <string>

namespace velmor {

struct AudioClip {
    std::string Name;
    std::string File;
    float Length = 0; // seconds

    /// Nothing when the file is not a WAV sound.
    static std::optional<AudioClip> Open(std::string name, std::string file);

    bool operator==(const AudioClip&) const = default;
};

} // namespace velmor
