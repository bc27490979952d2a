#pragma once

#include "engine/Widgets.h"

#include <string_view>

namespace velmor {

class HeroModel;
class UpdateHeroCell;

/// A hero's small portrait, with level, experience bar and a star for each rebirth.
class HeroDetailCell final : public Controller {
public:
    /// A level that the tables lack reads as unknown.
    void ShowHero(const HeroModel& hero);
    /// The hero as it was before a reward.
    void ShowHero(const UpdateHeroCell& hero);

private:
    void Draw(int heroId, std::string_view level, float expShare, int rebirths);

    Image heroAvatar{this, "heroAvatar"};
    Label heroLevel{this, "heroLevel"};
    Slider heroExpBar{this, "heroExpBar"};
    Template<Node> stars{this, "stars"};
};

} // namespace velmor
