#pragma once

#include "engine/widgets/Animator.h"
#include "engine/widgets/Label.h"

namespace velmor {

/// The overlay that blocks input during a wait. Screens reach it through `GameUI::ShowLoading`.
class LoadingUI : public Controller {
public:
    enum class eDisplayStatus { DelayShow, FadingIn, Show, FadingOut, Hide };

    /// A wait shorter than this shows nothing when it was asked for with `delay`.
    static constexpr float DELAY_SHOW_TIME = 0.2f;
    /// Once visible it stays this long, so that it never flashes.
    static constexpr float SHOW_TIME = 0.5f;

    /// Also calls off a hide that is under way.
    void Show(std::string_view message, bool delay, bool fadeIn);
    void Hide();

    eDisplayStatus DisplayStatus() const { return displayStatus; }
    bool IsHidden() const { return displayStatus == eDisplayStatus::Hide; }
    /// Asked to hide, and not gone yet.
    bool IsLeaving() const { return leaving.IsRunning(); }

    void SetStatus(std::string_view status);

    /// The dots behind the message.
    void StartAnimating();
    void StopAnimating() { dots.Stop(); }
    bool IsAnimating() const { return dots.IsRunning(); }

private:
    void OnEnable() override { hourglass.Play("turn"); }
    Routine Appear(bool delay, bool fadeIn);
    Routine Leave();
    Routine Fade(float from, float to);
    Routine StepDots();
    void ShowStatus() const;
    void SwitchOff();

    Label textStatus{this, "textStatus"};
    Animator hourglass{this, "hourglass"};

    std::string loadingMsg;
    int animateStep = 0;
    eDisplayStatus displayStatus = eDisplayStatus::Hide;
    double showTime = 0;
    RoutineHandle leaving;
    RoutineHandle dots;
};

} // namespace velmor
