#pragma once

#include "app/sound/SoundSceneConfig.h"
#include "engine/core/Routine.h"

#include <memory>

namespace velmor {

class IAudioPlayer;
class Services;

/// The background sound: for each scene a theme that returns after a pause, and ambient effects at random.
class SoundScheduler : private RoutineOwner {
public:
    static constexpr float SFX_VOL_MAX = 0.5f;
    static constexpr float FadeOutSeconds = 0.25f;

    explicit SoundScheduler(Services& services);
    ~SoundScheduler() override;

    void PlaySoundHome() { PlayNamedScene("home"); }
    void PlaySoundBattle() { PlayNamedScene("battle"); }
    void PlaySoundIntro() { PlayNamedScene("intro"); }
    void PlaySoundCastle() { PlayNamedScene("castle"); }
    void PlaySoundCampaign() { PlayNamedScene("campaign"); }
    /// The scene that is playing already goes on undisturbed.
    void PlaySoundScene(SoundSceneConfig config);
    void PlayCastleSfx(const AudioClip& clip);

    /// Silences what is playing. The scene's timers run on.
    void FadeOutSound();
    /// Also forgets the scene.
    void StopAllSound();
    void StopMusic();
    void StopSfx();

    bool MusicOn() const;
    bool SfxOn() const;
    void ToggleMusic(bool on);
    void ToggleSfx(bool on);
    /// Switches on whichever of the two is off.
    void TurnSoundOn();

private:
    void PlayNamedScene(const std::string& scene);
    void SetupSoundScene();
    void RestartThemeTimer();
    void RestartSfxTimers();
    int SfxPause() const;

    Routine SoundUpdate();
    void PlayTheme();
    void PlaySfx(std::size_t channel);
    Routine FadeOut();

    Services& services;
    std::unique_ptr<IAudioPlayer> audioPlayer;
    std::vector<std::unique_ptr<IAudioPlayer>> audioSfxPlayers;

    std::optional<SoundSceneConfig> currentSound;
    double nextTimeTheme = 0;
    std::vector<double> nextTimeSfx;
    RoutineHandle playingSound;
    RoutineHandle fadingOut;
};

} // namespace velmor
