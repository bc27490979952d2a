/*
 * Plays a scene's theme and effects from one routine, SoundUpdate, which compares the clock with a
 * due time for the theme and one for each effect channel. Changing the scene replaces currentSound
 * and resets those times, while the routine goes on and reads the new values. The switches for
 * music and effects live in the preferences and are consulted when a clip falls due.
 */
#include "app/sound/SoundScheduler.h"

#include "engine/Services.h"
#include "engine/audio/Audio.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"

namespace velmor {

namespace {

constexpr auto MusicKey = "MusicOn";
constexpr auto SfxKey = "SfxOn";

} // namespace

SoundScheduler::SoundScheduler(Services& services) : services(services), audioPlayer(services.Audio().CreatePlayer()) {}

SoundScheduler::~SoundScheduler() = default;

void SoundScheduler::PlayNamedScene(const std::string& scene)
{
    PlaySoundScene(SoundSceneConfig::Load(services.Resources(), scene));
}

void SoundScheduler::PlaySoundScene(SoundSceneConfig config)
{
    // After StopAllSound there is no current scene, which equals no config, so the same scene can
    // start again.
    if (currentSound == config)
        return;
    currentSound = std::move(config);
    SetupSoundScene();
}

void SoundScheduler::SetupSoundScene()
{
    // The pool only grows. After a scene with three channels, one with a single channel leaves two
    // players idle, since nextTimeSfx sets how many are used.
    while (std::ssize(audioSfxPlayers) < currentSound->SfxChannels)
        audioSfxPlayers.push_back(services.Audio().CreatePlayer());
    RestartThemeTimer();
    RestartSfxTimers();
    if (!playingSound.IsRunning())
        playingSound = StartRoutine(SoundUpdate());
}

void SoundScheduler::RestartThemeTimer()
{
    nextTimeTheme = Time::Now() + currentSound->DelayFirstPlay;
}

void SoundScheduler::RestartSfxTimers()
{
    // Left empty when there are no clips, which keeps PlaySfx from picking out of an empty list.
    nextTimeSfx.clear();
    if (currentSound->Sfx.empty())
        return;
    // Each channel draws its own pause, so they need not start together: with a first delay of 5
    // and a draw of 12, a channel is due in 17 seconds.
    for (int channel = 0; channel < currentSound->SfxChannels; ++channel)
        nextTimeSfx.push_back(Time::Now() + SfxPause() + currentSound->SfxDelayFirstPlay);
}

int SoundScheduler::SfxPause() const
{
    return services.Random().Range(currentSound->SfxRangeTimeMin, currentSound->SfxRangeTimeMax);
}

Routine SoundScheduler::SoundUpdate()
{
    for (;;) {
        co_await NextFrame();
        // PlayTheme and PlaySfx reset the volume and would break the fade. Whatever falls due
        // meanwhile starts after it.
        if (fadingOut.IsRunning())
            continue;
        if (currentSound->ThemeMusic && Time::Now() > nextTimeTheme)
            PlayTheme();
        for (std::size_t channel = 0; channel < nextTimeSfx.size(); ++channel)
            if (Time::Now() > nextTimeSfx[channel])
                PlaySfx(channel);
    }
}

void SoundScheduler::PlayTheme()
{
    const AudioClip& theme = *currentSound->ThemeMusic;
    // An earlier FadeOut leaves the player turned down.
    audioPlayer->SetVolume(1);
    if (MusicOn())
        audioPlayer->Play(theme);
    const float pause = services.Random().Range(currentSound->DelayNextPlayMin, currentSound->DelayNextPlayMax);
    // Moves on even with the music off, or the theme would be due again every frame. A theme of
    // 120 seconds and a pause of 30 make it due in 150.
    nextTimeTheme = Time::Now() + theme.Length + pause;
}

void SoundScheduler::PlaySfx(std::size_t channel)
{
    const auto& clips = currentSound->Sfx;
    const AudioClip& clip = clips[static_cast<std::size_t>(services.Random().Range(0, static_cast<int>(clips.size())))];
    audioSfxPlayers[channel]->SetVolume(SFX_VOL_MAX);
    if (SfxOn())
        audioSfxPlayers[channel]->PlayOneShot(clip);
    nextTimeSfx[channel] = Time::Now() + clip.Length + SfxPause();
}

void SoundScheduler::PlayCastleSfx(const AudioClip& clip)
{
    if (!SfxOn())
        return;
    audioPlayer->SetVolume(1);
    audioPlayer->PlayOneShot(clip);
}

void SoundScheduler::FadeOutSound()
{
    if (!fadingOut.IsRunning())
        fadingOut = StartRoutine(FadeOut());
}

Routine SoundScheduler::FadeOut()
{
    for (float elapsed = 0; elapsed < FadeOutSeconds; elapsed += Time::Delta()) {
        // After 0.1 of the 0.25 seconds the theme is at 0.6 and the effects are at 0.3.
        const float volume = 1 - elapsed / FadeOutSeconds;
        audioPlayer->SetVolume(volume);
        for (const auto& player : audioSfxPlayers)
            player->SetVolume(volume * SFX_VOL_MAX);
        co_await NextFrame();
    }
    StopMusic();
    StopSfx();
}

void SoundScheduler::StopAllSound()
{
    StopMusic();
    StopSfx();
    // The routine must not outlive the scene, because it dereferences currentSound on each frame.
    playingSound.Stop();
    currentSound.reset();
}

void SoundScheduler::StopMusic()
{
    audioPlayer->Stop();
}

void SoundScheduler::StopSfx()
{
    for (const auto& player : audioSfxPlayers)
        player->Stop();
}

bool SoundScheduler::MusicOn() const
{
    // A switch that was never stored counts as on.
    return services.Preferences().GetInt(MusicKey, 1) > 0;
}

bool SoundScheduler::SfxOn() const
{
    return services.Preferences().GetInt(SfxKey, 1) > 0;
}

void SoundScheduler::ToggleMusic(bool on)
{
    services.Preferences().SetInt(MusicKey, on);
    if (!on)
        StopMusic();
    else if (currentSound)
        RestartThemeTimer();
}

void SoundScheduler::ToggleSfx(bool on)
{
    services.Preferences().SetInt(SfxKey, on);
    if (!on)
        StopSfx();
    else if (currentSound)
        RestartSfxTimers();
}

void SoundScheduler::TurnSoundOn()
{
    // Tested first because ToggleMusic(true) would restart the timer of music that is on already.
    if (!MusicOn())
        ToggleMusic(true);
    if (!SfxOn())
        ToggleSfx(true);
}

} // namespace velmor
