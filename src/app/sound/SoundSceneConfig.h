#pragma once

#include "engine/audio/AudioClip.h"

#include <optional>
#include <vector>

namespace velmor {

class Resources;

/// What one scene sounds like. Times are in seconds.
struct SoundSceneConfig {
    std::optional<AudioClip> ThemeMusic;
    float DelayFirstPlay = 0;
    /// The pause after the theme has ended.
    float DelayNextPlayMin = 0;
    float DelayNextPlayMax = 0;

    std::vector<AudioClip> Sfx;
    /// How many effects may sound at the same time.
    int SfxChannels = 0;
    float SfxDelayFirstPlay = 0;
    /// The pause after an effect has ended.
    int SfxRangeTimeMin = 0;
    int SfxRangeTimeMax = 0;

    bool operator==(const SoundSceneConfig&) const = default;

    /// From the resource "Sound/scenes". A scene or a clip that is not there is silent.
    static SoundSceneConfig Load(const Resources& resources, const std::string& scene);
};

} // namespace velmor
