/*
 * Plays the intro slides in order as a coroutine: Play loads the steps, runs the animation of each
 * slide to its end and then waits for a tap. The button's handler and OnUIRefresh both lead to
 * NextStep, which takes a tap only while isStepEnd is set, so taps during an animation are
 * dropped.
 */
#include "app/intro/IntroUI.h"

#include "app/GameFlow.h"
#include "app/sound/SoundScheduler.h"
#include "data/DesignData.h"
#include "data/text/TextData.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "state/PlayerSession.h"

#include <nlohmann/json.hpp>

namespace velmor {

VELMOR_CONTROLLER(IntroUI);

namespace {

/// How long the previous slide's text takes to fade.
constexpr double MessageDelay = 0.5;

// One slide. Bg2 is present only when the step names a second picture, and then the slide plays
// the transition between the two.
struct IntroStepInfo {
    std::string Bg1;
    std::optional<std::string> Bg2;
    /// The key of an extra text, or the text itself.
    std::string Message;
};

std::vector<IntroStepInfo> LoadSteps(const Resources& resources)
{
    // A file that cannot be loaded becomes empty text, which the parser rejects by throwing. A
    // missing "IntroSteps" throws as well, so the caller has to guard this call.
    const auto document = nlohmann::json::parse(resources.LoadText("Intro/intro_steps").value_or(""));
    std::vector<IntroStepInfo> steps;
    for (const auto& json : document.at("IntroSteps")) {
        steps.push_back({.Bg1 = json.value("bg1", ""), .Message = json.value("message", "")});
        // An absent bg2 and a null one both mean that there is no second picture.
        if (json.contains("bg2") && !json.at("bg2").is_null())
            steps.back().Bg2 = json.at("bg2").get<std::string>();
    }
    return steps;
}

Sprite GetTexture2D(const std::string& textureName)
{
    return Services::Current().Resources().FindSprite("intro/" + textureName);
}

} // namespace

Routine IntroUI::Play()
{
    GameFlow::Instance().Player().ClearSettings();
    GameFlow::Instance().Sound().PlaySoundIntro();

    // The intro comes before the patching, which loads the texts and reports a failure. A broken intro is skipped.
    const Resources& resources = Services::Current().Resources();
    // Stays empty when the slides are not loaded or loading them throws. The loop below then has
    // nothing to show, and the routine ends without waiting for a tap.
    std::vector<IntroStepInfo> steps;
    if (!LoadExtraTexts(resources))
        Guarded("The intro", [&] { steps = LoadSteps(resources); });

    for (const IntroStepInfo& step : steps) {
        const std::string message = TextData::getExtraText(step.Message);
        if (step.Bg2)
            co_await PlayIntroNext(GetTexture2D(step.Bg1), GetTexture2D(*step.Bg2), message);
        else
            co_await PlayIntro(GetTexture2D(step.Bg1), message);
        co_await WaitForTap();
    }
}

Routine IntroUI::PlayIntro(Sprite texture1, std::string message)
{
    bg1.SetSprite(texture1);
    messageText.SetText(message);
    animIntro.Play("intro-anim");
    co_await FinishAnimation();
}

// The text is taken by value because it is used after a suspension: the copy lives in the
// coroutine's frame, where a reference might dangle.
Routine IntroUI::PlayIntroNext(Sprite texture1, Sprite texture2, std::string message)
{
    bg1.SetSprite(texture1);
    bg2.SetSprite(texture2);
    animIntro.Play("intro-next");
    // Setting the new text at once would replace the old one in the middle of its fade.
    co_await Seconds(MessageDelay);
    messageText.SetText(message);
    co_await FinishAnimation();
}

Routine IntroUI::FinishAnimation()
{
    while (animIntro.IsPlaying())
        co_await NextFrame();
}

Routine IntroUI::WaitForTap()
{
    // From here on NextStep stores true in clickedNextStep. Before this it stores false.
    isStepEnd = true;
    tapHint.SetActive(true);
    while (!clickedNextStep)
        co_await NextFrame();
    // Both flags are cleared together, so the tap that ended this slide cannot end the next one
    // too.
    isStepEnd = clickedNextStep = false;
    tapHint.SetActive(false);
}

void IntroUI::OnUIRefresh()
{
    // The button's own handler calls NextStep as well. A second call during the same wait only
    // stores true again.
    if (buttonNext.IsPressed())
        NextStep();
}

} // namespace velmor
