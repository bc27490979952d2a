#pragma once

#include "engine/Widgets.h"

namespace velmor {

class HeroModel;
class UpdateHeroCell;

/// A hero's small portrait, with level, experience bar and a star for each rebirth.
class HeroDetailCell final : public Controller {
public:
    void ShowHero(const HeroModel& hero);
    /// The hero as it was before a reward.
    void ShowHero(const UpdateHeroCell& hero);

private:
    void Draw(int heroId, int level, float expShare, int rebirths);

    Image heroAvatar{this, "heroAvatar"};
    Label heroLevel{this, "heroLevel"};
    Slider heroExpBar{this, "heroExpBar"};
    Template<Node> stars{this, "stars"};
};

} // namespace velmor
