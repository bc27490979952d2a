#pragma once

#include "ui_common/heroes/HeroDetailCell.h"
#include "ui_common/heroes/HeroLevelProgress.h"

namespace velmor {

/// What a hero gained from a battle or a reward, with a bar that runs up through the levels.
class BattleRewardHeroExp final : public Controller {
public:
    /// The bar runs as soon as the row is in view.
    void Show(const UpdateHeroCell& updateInfo);

private:
    void OnEnable() override { StartRoutine(BonusExp()); }
    void ShowLoyalty(int gain) const;
    Routine BonusExp();
    void DrawProgress() const;

    Child<HeroDetailCell> heroDetail{this, "heroDetail"};
    Label heroName{this, "heroName"};
    Label heroLevel{this, "heroLevel"};
    Slider heroExpBar{this, "heroExpBar"};
    Label expBonus{this, "expBonus"};
    Optional<Label> loyal{this, "loyal"};

    HeroLevelProgress progress;
    int expToShow = 0;
};

} // namespace velmor
