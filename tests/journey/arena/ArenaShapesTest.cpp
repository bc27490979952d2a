#include "journey/arena/ArenaJourney.h"
#include "support/ui/Displays.h"

namespace velmor {
namespace {

/// Every arena screen, in both languages and on each shape, tidy and pictured: registration and its sub-tabs, the
/// bracket with the reports of a duel still to fight and of a fought one, the result, and the shop.
class ArenaShapes : public ArenaJourney, public testing::WithParamInterface<Display> {
protected:
    void Shoot(std::string_view screen)
    {
        ui.ExpectTidy(screen);
        ui.ShotWhenStill(Format("arena/{0}-{1}", screen, GetParam().Name));
    }
};

TEST_P(ArenaShapes, EveryScreenFitsItsShape)
{
    ShowOn(GetParam());
    EnterHomeAtLevel(8, [](sandbox::Role& role) { role.Arena.ArenaId = role.Arena.Season.Id; });
    OpenFromHome();
    Shoot("register");
    TapToOpen(Format("{0}/btnForces", Register), "SetupGuildWarUI");
    Shoot("force");
    TapToLeave("SetupGuildWarUI");
    for (const char* sub : {"toggleInstruction", "toggleReward", "toggleLeaderboard"}) {
        ui.Tap(Format("{0}/{1}", Register, sub));
        Shoot(sub);
    }
    Pass(RegistrationSeconds + RoundSeconds);
    ui.WaitUntil([&] { return Session().RunningRound() == 4; }, "a round fought");
    OpenTab("toggleBattle", Bracket);
    Shoot("bracket");
    TapToOpen(Format("{0}/ArenaDuelRow[0]/btnReports", Bracket), "ArenaDuelReportUI");
    Shoot("reports-unfought");
    TapToLeave("ArenaDuelReportUI");
    ui.Tap(Format("{0}/round5/tab", Bracket));
    Shoot("bracket-fought");
    // A long caption of the reports button must not run under the second side, where the audit cannot see it.
    const Rect reports = ui.Find(Format("{0}/ArenaDuelRow[0]/btnReports", Bracket)).ScreenRect();
    const Rect sideB = ui.Find(Format("{0}/ArenaDuelRow[0]/warriorB", Bracket)).ScreenRect();
    EXPECT_LE(reports.origin.x + reports.size.x, sideB.origin.x);
    TapToOpen(Format("{0}/ArenaDuelRow[0]/btnReports", Bracket), "ArenaDuelReportUI");
    Shoot("reports");
    TapToLeave("ArenaDuelReportUI");
    Pass(3 * RoundSeconds);
    ui.WaitUntil([&] { return Session().RunningRound() == 1; }, "the champion");
    ui.Tap(Format("{0}/round1/tab", Bracket));
    Shoot("result");
    OpenTab("toggleShop", Shop);
    Shoot("shop");
}

INSTANTIATE_TEST_SUITE_P(Displays, ArenaShapes, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
