/*
 * Takes one role through the siege's screens on a given display, checking each layout and taking
 * its picture. The walk has two legs: from the citadel to the registration window and back home,
 * then through the home's siege timer to the battle window, whose own windows are opened and left
 * in turn. The order matters, as each tap relies on the window that the step before left in front.
 */
#include "base/Format.h"
#include "support/ui/Displays.h"
#include "support/ui/Journey.h"

namespace velmor {
namespace {

constexpr const char* Battle = "CoLoaWarBattleUI";

/// The siege's screens, in both languages and on each shape, tidy and pictured.
class SiegeShapes : public Journey, public testing::WithParamInterface<Display> {
protected:
    // The file name joins screen and display, so the pictures of one screen on different displays
    // stay apart.
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("siege/{0}-{1}", screen, GetParam().Name));
    }
};

TEST_P(SiegeShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    // Comes before EnterHome because the edit is for roles yet to be made. It gives the battle
    // window a logged fight, and the role a death and a lock.
    server.EditNewRoles([](sandbox::Role& role) {
        role.Siege.Logs[1] = {role.GuildId, 7, 10, "Tovald Ashgrove", "Sable Reaver"};
        role.CoLoa.LockTo = role.SettledAt + 600;
        role.CoLoa.DiedAt = role.Siege.StartAt + 60;
    });
    EnterHome();
    ui.Tap("castle17");
    ui.WaitFor("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell");
    Shoot("registration");
    TapToOpen("ColoaWarRegisterUI/buttonHelp", "CoLoaWarHelpUI");
    Shoot("help");
    TapToLeave("CoLoaWarHelpUI");
    TapToLeave("ColoaWarRegisterUI");
    WaitForState(GameState::Home);

    ui.Tap("HomeWarTimers/coloaTimer");
    ui.WaitFor(Battle);
    Shoot("battle");
    TapToOpen(Format("{0}/CoLoaBattleCell[0]", Battle), "CoLoaWarPlayerReadyUI");
    Shoot("reborn");
    TapToLeave("CoLoaWarPlayerReadyUI");
    TapToOpen(Format("{0}/buttonHelp", Battle), "CoLoaWarHelpUI");
    Shoot("battle-help");
    TapToLeave("CoLoaWarHelpUI");
    TapToOpen(Format("{0}/buttonShop", Battle), "CoLoaWarShopUI");
    Shoot("shop");
    TapToLeave("CoLoaWarShopUI");
    TapToOpen(Format("{0}/buttonRank", Battle), "CoLoaWarRankUI");
    // The picture waits for a row of this tab, so that it does not show an empty list.
    ui.Tap("CoLoaWarRankUI/toggleTopMemberAtk");
    ui.WaitFor("CoLoaWarRankUI/GuildWarTopRow");
    Shoot("ranking");
    TapToLeave("CoLoaWarRankUI");
}

INSTANTIATE_TEST_SUITE_P(Displays, SiegeShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
