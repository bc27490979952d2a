#include "BattleJourney.h"
#include "support/ui/DisplayTour.h"

namespace velmor {
namespace {

class BattleOnADisplay : public BattleJourney, public testing::WithParamInterface<Display> {};

// Every battle screen has room on each shape, in both languages; the shots are there to be looked at.
TEST_P(BattleOnADisplay, FitsTheRivalsTheProfileAndTheForces)
{
    DisplayTour tour(*this, GetParam(), "battle/shapes/{1}-{0}", 0);
    EnterHome();
    EnterBattle();
    ui.Wait(0.5);
    tour.Shot("fighting");

    tour.Open("FightingOpponentCell[0]/buttonOpponent", "OpponentInfoUI", "profile");
    TapToLeave("OpponentInfoUI");

    tour.Open("FightingUI/buttonDefense", "SetupDefenseUI", "defence");
    tour.Open("SetupDefenseUI/base0", "SetupFightingBaseUI", "base");
    tour.Open("fightingPage/buttonSoldier", "FightingSelectSoldierUI", "soldiers");
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
