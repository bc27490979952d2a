/*
 * Plays clips through Qt sound effects. Each player owns one effect for its main clip and one per
 * file for its one-shot sounds, and applies a shared volume to them all. Creating a player asks
 * nothing of the system; the output device is first looked up when a sound is to play.
 */
#include "engine/audio/Audio.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <algorithm>
#include <map>

namespace velmor {
namespace {

bool HasOutputDevice()
{
    return !QMediaDevices::defaultAudioOutput().isNull();
}

class SystemAudioPlayer final : public IAudioPlayer {
public:
    void Play(const AudioClip& clip, bool loop) override
    {
        if (!HasOutputDevice())
            return;
        // Assigning destroys the previous effect, which ends the old main clip.
        main = Open(clip);
        main->setLoopCount(loop ? QSoundEffect::Infinite : 1);
        main->play();
    }

    void PlayOneShot(const AudioClip& clip) override
    {
        if (!HasOutputDevice())
            return;
        // The effect is kept under its file, so repeating a sound does not load it again. Stop()
        // empties the map.
        std::unique_ptr<QSoundEffect>& sound = oneShots[clip.File];
        if (!sound)
            sound = Open(clip);
        sound->play();
    }

    void SetVolume(float value) override
    {
        volume = std::clamp(value, 0.0f, 1.0f);
        if (main)
            main->setVolume(volume);
        for (const auto& [file, sound] : oneShots)
            sound->setVolume(volume);
    }

    void Stop() override
    {
        main.reset();
        oneShots.clear();
    }

private:
    std::unique_ptr<QSoundEffect> Open(const AudioClip& clip) const
    {
        auto sound = std::make_unique<QSoundEffect>();
        sound->setSource(QUrl::fromLocalFile(QString::fromStdString(clip.File)));
        // A volume set before the first sound thus holds for effects opened later.
        sound->setVolume(volume);
        return sound;
    }

    std::unique_ptr<QSoundEffect> main;
    std::map<std::string, std::unique_ptr<QSoundEffect>> oneShots;
    float volume = 1;
};

class SystemAudio final : public IAudio {
public:
    std::unique_ptr<IAudioPlayer> CreatePlayer() override { return std::make_unique<SystemAudioPlayer>(); }
};

} // namespace

std::unique_ptr<IAudio> MakeSystemAudio()
{
    return std::make_unique<SystemAudio>();
}

} // namespace velmor
