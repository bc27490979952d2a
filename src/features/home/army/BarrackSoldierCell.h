#pragma once

#include "features/home/army/RecruitControl.h"

namespace velmor {

/// One soldier type in the barracks: how many there are, how strong they are, and their recruiting.
class BarrackSoldierCell final : public Controller {
public:
    void Show() const;
    RecruitControl& Recruiting() const { return *recruiting; }

    const SoldierType Type{Property<int>("soldierType")};

private:
    Image soldierIcon{this, "soldierTile.picture"};
    Label soldierName{this, "soldierName"};
    Label soldierLevel{this, "soldierLevel"};
    Label soldierNum{this, "soldierNum"};
    Label soldierATK{this, "soldierATK.label"};
    Label soldierHP{this, "soldierHP.label"};
    Child<RecruitControl> recruiting{this, "recruiting"};
};

} // namespace velmor
