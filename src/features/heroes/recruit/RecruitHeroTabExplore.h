#pragma once

#include "engine/Widgets.h"
#include "framework/ui/ChangeWatch.h"
#include "framework/ui/UIGroup.h"

namespace velmor {

class PatrolAssignHeroUI;

/// Sends a hero on a patrol, at most ten a day and one at a time, from player level 5.
class RecruitHeroTabExplore final : public UIGroup {
public:
    void Refresh();
    /// Stops the countdown.
    void Clean() { runningTimer = false; }

private:
    void OnCreate() override;
    void OnSwitch(bool active) override;
    void OnUpdate() override;
    void RefreshTimer();
    void DoPatrol();
    void SendPatrol(int heroId);

    Label finishedCount{this, "finishedCount"};
    Node finishedAtHolder{this, "finishedAtHolder"};
    Label finishedAt{this, "finishedAt"};
    Node content{this, "content"};
    Node textNotify{this, "textNotify"};
    Image rewardExp{this, "rewardExp.picture"};
    Image rewardTicket{this, "rewardTicket.picture"};
    Button buttonPatrol{this, "buttonPatrol", &RecruitHeroTabExplore::DoPatrol};

    Weak<PatrolAssignHeroUI> patrolDialog;
    ChangeWatch versionSummon;
    std::int64_t prevSec = 0;
    bool runningTimer = false;
};

} // namespace velmor
