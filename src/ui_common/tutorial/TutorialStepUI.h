#pragma once

#include "engine/Widgets.h"
#include "engine/scene/Controller.h"
#include "ui_common/tutorial/TalkTyping.h"
#include "ui_common/tutorial/TouchMarks.h"

namespace velmor {

struct Sprite;

/// The tutorial overlay: it blocks the screen but for a hole over the target, which a highlight and an arrow mark,
/// or shows the speaking hero with a talk typed out. The skip control lies above both.
class TutorialStepUI final : public Controller {
public:
    /// `endTalk` runs when the player taps a talk that is fully shown.
    void Setup(Callback<> endTalk);
    void HideAll();
    /// While a step is prepared: nothing shown, and no tap reaches the screens beneath.
    void HoldInput();
    /// Blocks everything: no hole, no talk.
    void HideTouch();
    /// Every frame while a target is marked, so that hole and highlight follow it.
    void ShowTouch(const Rect& rectTouch, Vector2 spotExtra, int arrowDir);
    /// A hero id of 0 leaves the message as it is; any other puts that hero's coloured name into it.
    void ShowTalk(const std::string& message, int heroId);
    void SetTalkImage(const Sprite& sprite);
    void ClearTalkImage();
    void TalkNext();

    void ShowSkip(bool shown) const;
    Signal<>& OnSkip() const { return buttonSkipClickStep.OnClick(); }

    bool IsTalking() const { return objGroupTalk.IsActive(); }
    bool IsMarking() const { return objGroupTouch.IsActive() && !blocking; }
    bool IsBlocking() const { return objGroupTouch.IsActive() && blocking; }
    bool IsHolding() const { return objGroupHold.IsActive(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    Routine PlayWritingEffect();
    void StartWritingEffect();

    Label textSkip{this, "textSkip"};
    Button buttonSkipClickStep{this, "buttonSkipClickStep"};
    Node objGroupHold{this, "objGroupHold"};
    Node objGroupTouch{this, "objGroupTouch"};
    Node touchSpot{this, "touchSpot"};
    Node clipRect{this, "clipRect"};
    Node objGroupTalk{this, "objGroupTalk"};
    Image imageHero{this, "imageHero"};
    Label heroMessage{this, "heroMessage"};
    Button buttonTalk{this, "buttonTalk", &TutorialStepUI::TalkNext};
    Node objArrowUp{this, "objArrowUp"};
    Node objArrowDown{this, "objArrowDown"};
    Node transArrowSlider{this, "transArrowSlider"};
    Node transSliderFrom{this, "transSliderFrom"};
    Node transSliderTo{this, "transSliderTo"};
    const float writingEffectSpeed = Property<float>("writingEffectSpeed");
    TouchMarks marks{touchSpot, objArrowUp, objArrowDown, transArrowSlider, transSliderFrom, transSliderTo};

    Callback<> onEndTalk;
    bool isWritingEffect = false;
    std::string talkMessage;
    bool needPlayWritingEffect = false;
    bool blocking = false;
};

} // namespace velmor
