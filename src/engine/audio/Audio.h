#pragma once

#include "engine/audio/AudioClip.h"

#include <memory>

namespace velmor {

/// One channel: a main clip and any number of one-shot sounds over it, all at one volume.
class IAudioPlayer {
public:
    virtual ~IAudioPlayer() = default;

    /// Replaces the main clip.
    virtual void Play(const AudioClip& clip, bool loop = false) = 0;
    virtual void PlayOneShot(const AudioClip& clip) = 0;
    /// 0 to 1; it starts at 1.
    virtual void SetVolume(float volume) = 0;
    /// Stops the one-shot sounds too.
    virtual void Stop() = 0;
};

class IAudio {
public:
    virtual ~IAudio() = default;

    virtual std::unique_ptr<IAudioPlayer> CreatePlayer() = 0;
};

/// The system's output. It is not touched before the first sound, and without a device nothing plays.
std::unique_ptr<IAudio> MakeSystemAudio();

} // namespace velmor
