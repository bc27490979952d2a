#pragma once

#include "engine/Widgets.h"
#include "framework/ui/UIController.h"

namespace velmor {

/// The story that the first launch tells, one slide for each tap.
class IntroUI : public UIController {
public:
    /// Ends with the tap after the last slide.
    Routine Play();

    void OnUIRefresh() override;

private:
    Routine PlayIntro(Sprite texture1, std::string message);
    Routine PlayIntroNext(Sprite texture1, Sprite texture2, std::string message);
    Routine FinishAnimation();
    Routine WaitForTap();
    void NextStep() { clickedNextStep = isStepEnd; }

    Image bg1{this, "bg1"};
    Image bg2{this, "bg2"};
    Label messageText{this, "messageText"};
    Animator animIntro{this};
    Node tapHint{this, "tapHint"};
    Button buttonNext{this, "buttonNext", &IntroUI::NextStep};

    bool isStepEnd = false;
    bool clickedNextStep = false;
};

} // namespace velmor
