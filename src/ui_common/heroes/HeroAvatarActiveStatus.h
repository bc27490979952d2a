#pragma once

#include "engine/Widgets.h"

namespace velmor {

struct HeroInfo;

/// One hero of a bond: grey until the player has it, and joined to the next by a line.
class HeroAvatarActiveStatus final : public Controller {
public:
    void SetHero(const HeroInfo& hero, bool active, bool line) const;

private:
    Image avatar{this, "avatar"};
    Label heroName{this, "heroName"};
    Node objLine{this, "objLine"};
};

} // namespace velmor
