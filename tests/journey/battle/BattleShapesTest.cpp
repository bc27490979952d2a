#include "BattleJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

class BattleOnADisplay : public BattleJourney, public testing::WithParamInterface<Display> {};

// Every battle screen has room on each shape, in both languages; the shots are there to be looked at.
TEST_P(BattleOnADisplay, FitsTheRivalsTheProfileAndTheForces)
{
    const Display& display = GetParam();
    ShowOn(display);
    EnterHome();
    EnterBattle();
    ui.ShotWhenStill(Format("battle/shapes/{0}-fighting", display.Name));

    TapToOpen("FightingOpponentCell[0]/buttonOpponent", "OpponentInfoUI");
    ui.Shot(Format("battle/shapes/{0}-profile", display.Name));
    TapToLeave("OpponentInfoUI");

    TapToOpen("FightingUI/buttonDefense", "SetupDefenseUI");
    ui.Shot(Format("battle/shapes/{0}-defence", display.Name));
    TapToOpen("SetupDefenseUI/base0", "SetupFightingBaseUI");
    ui.Shot(Format("battle/shapes/{0}-base", display.Name));
    TapToOpen("fightingPage/buttonSoldier", "FightingSelectSoldierUI");
    ui.Shot(Format("battle/shapes/{0}-soldiers", display.Name));
}

INSTANTIATE_TEST_SUITE_P(Shapes, BattleOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
