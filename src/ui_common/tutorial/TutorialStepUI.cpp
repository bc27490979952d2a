/*
 * Switches the overlay between holding input, blocking, marking a target and talking, by turning
 * its hold, touch and talk groups on and off. A talk is typed by a routine that watches
 * `isWritingEffect`; clearing that flag makes it finish early. Since routines end when the overlay
 * is disabled, `OnDisable` and `OnEnable` carry an unfinished talk over through
 * `needPlayWritingEffect`.
 */
#include "ui_common/tutorial/TutorialStepUI.h"

#include "base/Format.h"
#include "data/tables/heroes/HeroInfo.h"
#include "data/text/TextData.h"
#include "engine/resources/Sprite.h"
#include "ui_common/heroes/HeroDisplay.h"

namespace velmor {

namespace {

/// Far off every screen, so that no hole is left.
constexpr Vector2 OffScreen{99999, 99999};

} // namespace

void TutorialStepUI::ShowSkip(bool shown) const
{
    // Set when shown: the overlay is made before the texts are loaded, and the language may change.
    if (shown)
        textSkip.SetText(TextData::getClientText(Text::Continue));
    buttonSkipClickStep.SetActive(shown);
}

void TutorialStepUI::Setup(Callback<> endTalk)
{
    onEndTalk = std::move(endTalk);
    HideAll();
}

void TutorialStepUI::HideAll()
{
    objGroupHold.SetActive(false);
    objGroupTouch.SetActive(false);
    objGroupTalk.SetActive(false);
    // Clears both flags, so that a running routine stops typing and no waiting talk starts at the
    // next enable.
    isWritingEffect = needPlayWritingEffect = false;
    marks.Hide();
}

void TutorialStepUI::HoldInput()
{
    HideAll();
    objGroupHold.SetActive(true);
}

void TutorialStepUI::HideTouch()
{
    objGroupHold.SetActive(false);
    // The touch group is active here as in `ShowTouch`; this flag alone tells `IsBlocking` from
    // `IsMarking`.
    blocking = true;
    clipRect.SetPosition(OffScreen);
    touchSpot.SetPosition(OffScreen);
    objGroupTouch.SetActive(true);
    objGroupTalk.SetActive(false);
    marks.Hide();
}

void TutorialStepUI::ShowTouch(const Rect& rectTouch, Vector2 spotExtra, int arrowDir)
{
    blocking = false;
    objGroupHold.SetActive(false);
    objGroupTouch.SetActive(true);
    objGroupTalk.SetActive(false);
    // The hole grows by `spotExtra` only, while `marks` adds its rim to the highlight, which
    // therefore frames the hole.
    TouchMarks::PlaceOver(clipRect, rectTouch, spotExtra);
    marks.Show(*this, rectTouch, spotExtra, arrowDir);
}

void TutorialStepUI::ShowTalk(const std::string& message, int heroId)
{
    objGroupHold.SetActive(false);
    objGroupTouch.SetActive(false);
    objGroupTalk.SetActive(true);
    const HeroInfo* hero = heroId != 0 ? HeroInfo::Find(heroId) : nullptr;
    // With an id that has no hero, the message is shown unformatted, as for 0.
    talkMessage = hero ? Format(message, UIHelper::HeroName(*hero)) : message;
    heroMessage.SetText("");
    isWritingEffect = false;
    // An inactive overlay leaves the typing to `OnEnable`.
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
    // The first tap only cuts the typing short: the routine sees the flag after its current wait
    // and shows the whole talk. A tap with the flag off ends the talk.
    if (isWritingEffect)
        isWritingEffect = false;
    else if (onEndTalk)
        onEndTalk();
}

void TutorialStepUI::OnEnable()
{
    // The exchange uses up the request, so one talk is not started twice. `StartWritingEffect`
    // resumes the marks itself, hence the `else`.
    if (std::exchange(needPlayWritingEffect, false))
        StartWritingEffect();
    else
        marks.Resume(*this);
}

void TutorialStepUI::OnDisable()
{
    // The routines end with the overlay; what they owe starts again with it.
    if (isWritingEffect) {
        isWritingEffect = false;
        // The talk is typed again from its first character. One that was fully shown has its flag
        // off and is left as it is.
        needPlayWritingEffect = true;
    }
}

void TutorialStepUI::StartWritingEffect()
{
    // A talk that replaces one still typing must not be typed by two routines.
    StopAllRoutines();
    StartRoutine(PlayWritingEffect());
    // Stopping all routines also ended the slider arrow's, which has to be started again if it was
    // running.
    marks.Resume(*this);
}

Routine TutorialStepUI::PlayWritingEffect()
{
    isWritingEffect = true;
    TalkTyping typing(talkMessage);
    while (isWritingEffect && !typing.Done()) {
        heroMessage.SetText(typing.Next());
        co_await Seconds(writingEffectSpeed);
    }
    // Reached both when typing is done and when a tap cut it short, so the label ends with the
    // full text either way.
    heroMessage.SetText(typing.Whole());
    isWritingEffect = false;
}

VELMOR_CONTROLLER(TutorialStepUI);

} // namespace velmor
