#include "base/Format.h"
#include "engine/widgets/Slider.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "framework/sync/SyncData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/requests/war/SiegeResponses.h"
#include "state/requests/war/WarSessions.h"
#include "support/ui/Journey.h"

#include <climits>

namespace velmor {
namespace {

constexpr const char* Battle = "CoLoaWarBattleUI";

FBEncode CellElement(int id, int owner, int warriors, int ownerId, std::string_view name)
{
    return MapElement(id).addInt(0, id).addString(1, name).addInt(2, owner).addInt(4, warriors).addInt(5, ownerId);
}

/// A server that sends the siege what no siege holds: cells and moves off the map, statuses that mean nothing,
/// moves of figures that are not there, no full health, markup for names.
class HostileSiege : public Journey {
protected:
    void EnterSiege()
    {
        EnterHome();
        ui.Tap("HomeWarTimers/coloaTimer");
        WaitForState(GameState::CoLoaWar);
        ui.WaitFor(Battle);
        // Only this test's steps come from now on.
        Edit([](sandbox::Role& role) { role.Siege.Watching = false; });
        ui.Wait(0.5);
    }

    CoLoaWarBattleUI& Screen() { return ui.Find(Battle).Get<CoLoaWarBattleUI>(); }
    int Step() { return PlayerSession::Current().Wars().CoLoaMoveInfo->MoveStep; }

    void PushStep(int step, FBEncode session, FBEncode::Entries<std::vector<int>> moves,
                  FBEncode::Entries<std::vector<int>> nextMoves, std::vector<int> damages)
    {
        server.Push(Command::CoLoaMap, FBEncode()
                                           .addObject(0, session)
                                           .addMapArrayInt(1, moves)
                                           .addArrayInt(2, damages)
                                           .addInt(3, step)
                                           .addMapArrayInt(4, nextMoves)
                                           .addInt(5, static_cast<int>(Client().ServerNow()) + 5));
    }
};

TEST_F(HostileSiege, MovesAndCellsOffTheMapAreDroppedAndEveryMoveEnds)
{
    EnterSiege();
    const int step = Step();
    const FBEncode session = FBEncode().addInt(20, 0).addInt(9, -40).addArrayObject(
        13, {CellElement(-3, 2, 1, 9, "Ghost"), CellElement(57, 2, 1, 9, "Ghost"),
             CellElement(4, 2, 1, 77, "<b>Bold</b><img src=\"http://x\">"), CellElement(9, 7, 1, 78, "Sideless")});
    // A lost step redraws the map: a figure kept on its cell stands for the cell's player now.
    PushStep(step + 3, session, {}, {}, {});
    ui.WaitUntil([&] { return Screen().PlayMoveStep() == step + 3 && !Screen().IsReplaying(); }, "the redraw", 12);
    const CoLoaBattlePlayer* kept = Screen().Cell(4).Player();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->PlayerId, 77);
    EXPECT_EQ(Slider(ui.Find(Format("{0}/defHPBar", Battle))).Value(), 1) << "no full health to divide by";
    EXPECT_EQ(ui.Read(Format("{0}/defHP", Battle)), "0");

    // Off the map, a status that means nothing, fights from empty cells, a short move and a walk into the void.
    PushStep(step + 4, session,
             {{99, {99, -1, 1}}, {2, {2, 3, 9}}, {30, {30, 31, 2}}, {13, {13, 14, 4}}, {40, {40, 41, 6}}, {50, {50}}},
             {{4, {4, 5, 6}}, {9, {9, 100, 7}}}, {INT_MAX, -5});
    ui.WaitUntil([&] { return Screen().PlayMoveStep() == step + 4 && !Screen().IsReplaying(); },
                 "the step's replay to end", 12);
    ui.ExpectTidy("siege after a spoilt step");

    // Steps that arrive faster than they play, and one repeated, merge into the latest.
    for (int again = 0; again < 3; ++again)
        PushStep(step + 5 + again, session, {{4, {4, 5, 1}}}, {}, {100});
    PushStep(step + 7, session, {}, {}, {});
    ui.WaitUntil([&] { return Screen().PlayMoveStep() == step + 7 && !Screen().IsReplaying(); }, "the latest step");
    ui.ExpectTidy("siege after a burst of steps");
}

// A siege that ends at the top of 64 bits: its clock holds at the longest its box shows.
TEST_F(HostileSiege, ASiegeEndingAtTheTopOf64BitsReadsTheLongestClock)
{
    EnterSiege();
    const std::int64_t started = Client().ServerNow() - 10;
    PushStep(Step() + 1, FBEncode().addArrayLong(6, std::vector<int64_t>{started, LLONG_MAX}), {}, {}, {});
    ui.Wait(1.5);
    EXPECT_EQ(ui.Read(Format("{0}/remainingTime", Battle)), "99:59:59");
    ui.ExpectTidy("siege at its limits");
}

TEST_F(HostileSiege, TheSiegeShopShowsAPurseOfNonsenseAndANonsenseReplyHarmlessly)
{
    constexpr const char* Shop = "CoLoaWarShopUI";
    EnterSiege();
    Edit([](sandbox::Role& role) {
        role.CoLoa.Merit = -50;
        role.CoLoa.ResBought = {{5, INT_MAX}, {6, -3}, {99, 4}};
        role.CoLoa.CashBought = {{7, INT_MAX}, {8, -1}};
    });
    ui.Wait(0.5);
    TapToOpen(Format("{0}/buttonShop", Battle), Shop);
    ui.Wait(0.5);
    ui.ExpectTidy("the siege shop");
    const size_t sent = server.Received(Command::CoLoaBuyItem).size();
    ui.Tap(Format("{0}/good1/buttonBuy", Shop));
    ui.Step(2);
    EXPECT_FALSE(ui.Shows("BuyShopItemUI")) << "its limit is long used up";

    // A purchase answered with nonsense in place of its reward.
    server.ReplyNextWith(Command::CoLoaBuyItem, FBEncode().addInt(0, 5).addString(1, "<b>x</b>"));
    TapToOpen(Format("{0}/good4/buttonCash", Shop), "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ConfirmSpending();
    ui.Wait(0.5);
    EXPECT_EQ(server.Received(Command::CoLoaBuyItem).size(), sent + 1);
    EXPECT_EQ(server.Received(Command::CoLoaBuyItem).back().getInt(2), 10) << "the first step of its ladder";
    ui.ExpectTidy("the siege shop after a spoilt reply");
}

TEST_F(HostileSiege, ARegistrationWithoutTimesOrHoursReadsZero)
{
    EnterHome();
    ui.Tap("castle17");
    ui.WaitFor("ColoaWarRegisterUI");
    ui.Wait(0.5);
    server.Push(
        Command::CoLoaRegistration,
        FBEncode()
            .addInt(0, 7)
            .addArrayLong(1, std::vector<int64_t>{Client().ServerNow() - 10})
            .addArrayObject(4, {FBEncode().addInt(0, 3).addString(1, "<color=red>Loud</color>").addInt(14, -9)}));
    ui.Wait(0.5);
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell[0]/guildName"), "《<color=red>Loud</color>》");
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell[0]/guildPower"), "0");
    EXPECT_FALSE(ui.Shows("ColoaWarRegisterUI/objBtnPlay")) << "a siege whose end is not known is over";
    ui.ExpectTidy("registration after a spoilt push");
}

} // namespace
} // namespace velmor
