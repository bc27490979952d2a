#pragma once

#include "base/Ref.h"
#include "ui_common/heroes/HeroDetailCell.h"

namespace velmor {

/// The hero chosen for a post or an errand, or the empty seat.
class HeroAssignDetail final : public Controller {
public:
    /// Null shows the empty seat.
    void ShowHero(const Ref<HeroModel>& hero) const;
    /// In percent. The line is hidden until this is first called.
    void SetProficiency(int prof) const;

private:
    void ShowStats(const HeroModel& hero) const;
    void ShowSkill(const HeroModel& hero) const;

    Node objHeroDetail{this, "objHeroDetail"};
    Node objHeroEmpty{this, "objHeroEmpty"};
    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Label strength{this, "strength"};
    Label intelligence{this, "intelligence"};
    Label agility{this, "agility"};
    Label soldier{this, "soldier"};
    Node objProficiency{this, "objProficiency"};
    Label proficiency{this, "proficiency"};
    Label skillName{this, "skillName"};
    Label skillInfo{this, "skillInfo"};
    Image skillIcon{this, "skillIcon"};
};

} // namespace velmor
