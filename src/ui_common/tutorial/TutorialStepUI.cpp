#include "ui_common/tutorial/TutorialStepUI.h"

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/core/Time.h"
#include "engine/resources/Sprite.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

namespace {

constexpr int SkipCaption = 332;
/// Far off every screen, so that no hole is left.
constexpr Vector2 OffScreen{99999, 99999};
constexpr Vector2 SpotRim{12, 12};
constexpr double SliderArrowPeriod = 0.75;

} // namespace

void TutorialStepUI::OnCreate()
{
    textSkip.SetText(TextData::getClientText(SkipCaption));
    buttonSkipClickStep.SetActive(false);
}

void TutorialStepUI::Setup(Callback<> endTalk)
{
    onEndTalk = std::move(endTalk);
    HideAll();
}

void TutorialStepUI::HideAll()
{
    objGroupTouch.SetActive(false);
    objGroupTalk.SetActive(false);
    isWritingEffect = needPlayWritingEffect = false;
    showingSliderArrow = false;
}

void TutorialStepUI::HideTouch()
{
    blocking = true;
    clipRect.SetPosition(OffScreen);
    touchSpot.SetPosition(OffScreen);
    objGroupTouch.SetActive(true);
    objGroupTalk.SetActive(false);
    objArrowUp.SetActive(false);
    objArrowDown.SetActive(false);
    transArrowSlider.SetActive(false);
    showingSliderArrow = false;
}

void TutorialStepUI::ShowTouch(const Rect& rectTouch, Vector2 spotExtra, int arrowDir)
{
    blocking = false;
    objGroupTouch.SetActive(true);
    objGroupTalk.SetActive(false);
    PlaceOver(clipRect, rectTouch, spotExtra);
    PlaceOver(touchSpot, rectTouch, spotExtra + SpotRim);
    objArrowUp.SetActive(arrowDir == ArrowUp);
    objArrowDown.SetActive(arrowDir == ArrowDown);
    const bool slider = arrowDir == ArrowSlider;
    if (transArrowSlider.IsActive() != slider)
        transArrowSlider.SetActive(slider);
    if (slider && !showingSliderArrow) {
        showingSliderArrow = true;
        StartRoutine(ShowArrowSlider());
    } else if (!slider) {
        showingSliderArrow = false;
    }
}

/// The target's rectangle is on the screen; the part's parent may be scaled against it.
void TutorialStepUI::PlaceOver(const Node& part, const Rect& rect, Vector2 grow) const
{
    const Node parent = part.Parent();
    const Rect parentRect = parent.ScreenRect();
    const float scale = parentRect.size.x > 0 ? parent.Size().x / parentRect.size.x : 1;
    part.SetSize(rect.size * scale + grow);
    part.SetPosition((rect.Center() - parentRect.Center()) * scale);
}

void TutorialStepUI::ShowTalk(const std::string& message, int heroId)
{
    objGroupTouch.SetActive(false);
    objGroupTalk.SetActive(true);
    const HeroInfo* hero = heroId != 0 ? HeroInfo::Find(heroId) : nullptr;
    talkMessage = hero ? Format(message, UIHelper::HeroName(*hero)) : message;
    heroMessage.SetText("");
    isWritingEffect = false;
    if (IsActiveInHierarchy())
        StartWritingEffect();
    else
        needPlayWritingEffect = true;
}

void TutorialStepUI::SetTalkImage(const Sprite& sprite)
{
    imageHero.SetSprite(sprite);
    imageHero.SetActive(true);
}

void TutorialStepUI::ClearTalkImage()
{
    imageHero.SetActive(false);
}

void TutorialStepUI::TalkNext()
{
    if (isWritingEffect)
        isWritingEffect = false;
    else if (onEndTalk)
        onEndTalk();
}

void TutorialStepUI::OnEnable()
{
    if (std::exchange(needPlayWritingEffect, false))
        StartWritingEffect();
    if (showingSliderArrow)
        StartRoutine(ShowArrowSlider());
}

void TutorialStepUI::OnDisable()
{
    // The routines end with the overlay; what they owe starts again with it.
    if (isWritingEffect) {
        isWritingEffect = false;
        needPlayWritingEffect = true;
    }
}

void TutorialStepUI::StartWritingEffect()
{
    // A talk that replaces one still typing must not be typed by two routines.
    StopAllRoutines();
    StartRoutine(PlayWritingEffect());
    if (showingSliderArrow)
        StartRoutine(ShowArrowSlider());
}

Routine TutorialStepUI::PlayWritingEffect()
{
    isWritingEffect = true;
    TalkTyping typing(talkMessage);
    while (isWritingEffect && !typing.Done()) {
        heroMessage.SetText(typing.Next());
        co_await Seconds(writingEffectSpeed);
    }
    heroMessage.SetText(typing.Whole());
    isWritingEffect = false;
}

Routine TutorialStepUI::ShowArrowSlider()
{
    double t = 0;
    while (showingSliderArrow) {
        const Vector2 from = transSliderFrom.Position();
        const Vector2 to = transSliderTo.Position();
        const auto progress = static_cast<float>(t / SliderArrowPeriod);
        transArrowSlider.SetPosition(from + (to - from) * progress);
        co_await NextFrame();
        t += Time::Delta();
        if (t > SliderArrowPeriod) {
            t = 0;
            co_await Seconds(SliderArrowPeriod);
        }
    }
}

VELMOR_CONTROLLER(TutorialStepUI);

} // namespace velmor
