#pragma once

#include "data/ids/SoldierType.h"
#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"

namespace velmor {

/// The recruit button of one soldier type. While its recruiting runs, the countdown and the paid skip stand there.
class RecruitControl final : public Controller {
public:
    void Show(SoldierType type);
    /// Call it every frame.
    void RefreshTimer();

    Signal<> OnRecruit;
    Signal<> OnSkipped;

private:
    int SecondsLeft() const;
    void Recruit() { OnRecruit(); }
    void SkipMobinh();

    Label recruitTimer{this, "recruitTimer"};
    Button buttonRecruit{this, "buttonRecruit", &RecruitControl::Recruit};
    Button buttonSkip{this, "buttonSkipRecruit", &RecruitControl::SkipMobinh};

    SoldierType soldierType = SoldierType::Infantry;
    ChangeWatch secondsLeft;
};

} // namespace velmor
