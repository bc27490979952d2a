/*
 * Steps the frame clock by hand and checks what the recorded audio channels play and how loud.
 * Channel 0 carries the music and channel 2 a scene's effects. Several waits end just before or
 * just after the moment when something should start, so their sums matter more than their single
 * lengths.
 */
#include "app/sound/SoundScheduler.h"

#include "engine/core/Time.h"
#include "support/ScriptedDevice.h"
#include "support/TestServices.h"

#include <gmock/gmock.h>

namespace velmor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
protected:
    /// Four seconds of theme after one second, then a pause of two.
    static SoundSceneConfig Theme(const std::string& name) { return {AudioClip{name, "", 4}, 1, 2, 2}; }

    static void Wait(double seconds)
    {
        // Whole frames only, so a wait may run up to one frame over.
        for (const double end = Time::Now() + seconds; Time::Now() < end;) {
            Time::BeginFrame(0.05);
            Routines::RunFrame();
        }
    }

    RecordingAudio::Channel& Channel(std::size_t index) { return *services.Audio().Channels.at(index); }
    RecordingAudio::Channel& Music() { return Channel(0); }

    TestServices services;
    SoundScheduler sound{*services};
};

TEST_F(Sound, TheThemeReturnsAfterItsPauseAndTheSameSceneDoesNotRestartIt)
{
    sound.PlaySoundScene(Theme("home"));
    Wait(0.8);
    EXPECT_THAT(Music().Played, IsEmpty());
    // The start stays due at 1 second; a restart would put it off to 1.8, past the check at 1.2.
    sound.PlaySoundScene(Theme("home"));
    Wait(0.4);
    EXPECT_THAT(Music().Played, ElementsAre("home"));
    // The theme ends at 5 seconds and the pause at 7: one play by 6.7, a second by 7.4.
    Wait(5.5);
    EXPECT_EQ(Music().Played.size(), 1u);
    Wait(0.7);
    EXPECT_EQ(Music().Played.size(), 2u);

    sound.StopAllSound();
    Wait(20);
    EXPECT_EQ(Music().Played.size(), 2u);
}

TEST_F(Sound, ASceneChosenDuringAFadeOutStartsAfterItAtFullVolume)
{
    sound.FadeOutSound();
    sound.PlaySoundScene({.ThemeMusic = AudioClip{"castle", "", 4}});
    // Three frames make 0.15 seconds, enough for a partial fade; the new scene must still be
    // silent.
    Wait(0.12);
    EXPECT_NEAR(Music().Volume, 0.4, 0.01);
    EXPECT_THAT(Music().Played, IsEmpty());
    Wait(0.3);
    EXPECT_TRUE(Music().IsPlaying);
    EXPECT_EQ(Music().Volume, 1);
}

TEST_F(Sound, EachSwitchSilencesItsOwnKindAndIsRemembered)
{
    SoundSceneConfig scene = Theme("home");
    scene.Sfx = {{"birds", "", 1}};
    scene.SfxChannels = 2;
    sound.ToggleMusic(false);
    sound.PlaySoundScene(scene);
    Wait(1.5);
    EXPECT_THAT(Music().Played, IsEmpty());
    // A clip of one second starts twice within the wait, and the music switch does not touch it.
    EXPECT_THAT(Channel(2).Played, ElementsAre("birds", "birds"));
    EXPECT_EQ(Channel(2).Volume, 0.5f);

    sound.ToggleSfx(false);
    sound.ToggleMusic(true);
    sound.PlayCastleSfx({"hammer"});
    Wait(1.2);
    EXPECT_THAT(Music().Played, ElementsAre("home"));
    EXPECT_FALSE(Channel(2).IsPlaying);
    EXPECT_FALSE(SoundScheduler(*services).SfxOn());
}

TEST_F(Sound, EveryShippedSceneFindsItsClips)
{
    for (const std::string name : {"home", "castle", "campaign", "battle", "intro"}) {
        const auto scene = SoundSceneConfig::Load(services->Resources(), name);
        EXPECT_TRUE(scene.ThemeMusic) << name;
        // A scene has both effects and channels for them, or neither.
        EXPECT_EQ(scene.Sfx.empty(), scene.SfxChannels == 0) << name;
    }
}

} // namespace
} // namespace velmor
