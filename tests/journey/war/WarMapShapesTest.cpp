/*
 * Takes the guild war's map from home to the skip window, once for each display, with a picture at
 * every stop. Each picture goes through Shoot, which checks first that the screen is tidy and uses
 * the same name for both. The stops share one running game, so a window is left before the next is
 * opened, and the move comes last because the lock it starts is what brings up the skip.
 */
#include "base/Format.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "state/rules/war/WarMapGeometry.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

/// The map, a cell of each kind, the skip and the help, in both languages and on each shape, tidy and pictured.
class WarMapShapes : public Journey, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("war/{0}-{1}", screen, GetParam().Name));
    }

    GuildWarBattleUI& Screen() { return ui.Find("GuildWarBattleUI").Get<GuildWarBattleUI>(); }

    void OpenCell(int cellId, const char* popup)
    {
        Screen().TapMap(WarMap::CellCentre(cellId));
        ui.WaitFor(popup);
        Shoot(popup);
        TapToLeave(popup);
    }
};

TEST_P(WarMapShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    EnterHome();
    ui.Tap("HomeWarTimers/guildWarTimer");
    WaitForState(GameState::GuildWar);
    ui.WaitFor("GuildWarBattleUI");
    Shoot("map");
    server.Push(Command::LmcNotice,
                FBEncode().addString(0, "Tovald Ashgrove of the Ember Crown has broken through at D10 and holds the "
                                        "Northern Watchtower with 1,250 soldiers."));
    ui.Wait(0.3);
    Shoot("map-notice");
    OpenCell(53, "BattleTilePlayerUI");
    OpenCell(44, "BattleTileEnemyUI");
    OpenCell(45, "BattleTileBossUI");
    TapToOpen("GuildWarBattleUI/buttonHelp", "GuildWarBattleHelpUI");
    Shoot("help");
    TapToLeave("GuildWarBattleHelpUI");
    TapToOpen("GuildWarBattleUI/btnSetupTeam", "SetupFightingBaseUI");
    Shoot("camp");
    TapToLeave("SetupFightingBaseUI");
    // A move, then one more before its lock is over: the skip.
    Screen().TapMap(WarMap::CellCentre(WarMap::TileBaseA));
    // Cell 53 opened its own window earlier; after the tap on TileBaseA, the same tap sends the
    // player there instead.
    Screen().TapMap(WarMap::CellCentre(53));
    ui.Wait(1);
    Screen().TapMap(WarMap::CellCentre(40));
    ui.WaitFor("GuildWarSkipMoveUI");
    Shoot("skip");
}

INSTANTIATE_TEST_SUITE_P(Displays, WarMapShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
