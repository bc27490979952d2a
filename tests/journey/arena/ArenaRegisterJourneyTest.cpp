/*
 * Drives the arena's registration tab through its controls and checks both what the player reads
 * and which commands the sandbox server received. A test enters home, opens the arena and, where
 * it needs another season or level, changes the server's role through Edit. Such changes reach the
 * client some frames later, so a test waits for a value in the session or on the screen before it
 * asserts on the rest. Checks on commands look at the newest one received, since earlier steps may
 * have sent others of the same kind.
 */
#include "engine/widgets/Button.h"
#include "engine/widgets/TableView.h"
#include "journey/arena/ArenaJourney.h"
#include "journey/battle/PickFreeHero.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/IndexModel.h"

namespace velmor {
namespace {

class ArenaRegisterJourney : public ArenaJourney {};

TEST_F(ArenaRegisterJourney, EachStatusDecidesTheRegisterButton)
{
    // The status is looked at again when the season changes, so each case brings another.
    const struct {
        int level, season;
        bool registered;
        const char* status;
    } cases[] = {
        {6, 2, false, "Reach level 7 to take part in the arena."},
        {12, 1, false, "This season is for rulers of another rank. Wait for the next one."},
        {11, 2, false, "This season is for rulers of another rank. Wait for the next one."},
        {12, 1, true, "You are registered for this season."},
    };
    // The session starts on season 1, so the order 2, 1, 2, 1 gives each case a changed id. Two
    // neighbours with the same id would let the wait in the loop return at once, before the new
    // level and status had arrived.
    EnterHomeAtLevel(8);
    OpenFromHome();
    for (const auto& [level, season, registered, status] : cases) {
        Edit([&](sandbox::Role& role) {
            role.Level = level;
            role.Arena.Season.Id = season;
            // An ArenaId equal to the season's id is what counts as registered; 0 matches no
            // season used here.
            role.Arena.ArenaId = registered ? season : 0;
            role.Arena.PushAt = 1;
        });
        ui.WaitUntil([&] { return Session().Id() == season; }, "the season pushed");
        // The wait ends on the session's id, so the tab still gets two frames to redraw before its
        // text is read.
        ui.Step(2);
        SCOPED_TRACE(Format("level {0}, season {1}", level, season));
        EXPECT_EQ(ui.Read(Format("{0}/registerStatus", Register)), status);
        EXPECT_FALSE(Button(ui.Find(Format("{0}/btnRegister", Register))).IsInteractable());
    }
    // Left as a war state: the server is told, and the player is home.
    TapToLeave("ArenaUI");
    WaitForState(GameState::Home);
    EXPECT_FALSE(server.Received(Command::ListenGuild).back().getBoolean(3));
}

TEST_F(ArenaRegisterJourney, RegistersWhileOpenAndSeesItCloseUnderTheOpenTab)
{
    // A new ruler of the sandbox is of the rank that the season takes.
    EnterHome();
    OpenFromHome();
    EXPECT_EQ(server.Received(Command::ArenaData).back().getInt(0), 0) << "the first fetch asks for everything";
    Shot("register");
    EXPECT_EQ(ui.Read(Format("{0}/registerStatus", Register)),
              "Registration is open. Set your arena force and sign up for the season.");
    EXPECT_EQ(ui.Read(Format("{0}/numOfRegister", Register)), "15");
    ui.Tap(Format("{0}/btnRegister", Register));
    // The count is the server's, so 16 shows that the registration made its round trip; the status
    // and the single command are checked after it.
    ui.WaitUntil([&] { return ui.Read(Format("{0}/numOfRegister", Register)) == "16"; }, "the count pushed");
    EXPECT_EQ(ui.Read(Format("{0}/registerStatus", Register)), "You are registered for this season.");
    EXPECT_FALSE(Button(ui.Find(Format("{0}/btnRegister", Register))).IsInteractable());
    EXPECT_EQ(server.Received(Command::ArenaRegister).size(), 1u);

    // The next season, for the player's new rank, closes its registration under the open tab.
    Edit([closing = Client().ServerNow() + 60](sandbox::Role& role) {
        role.Level = 12;
        // The registration above was for season 1, so under season 2 the player is unregistered
        // again. Level 12 has to come with it, as this season takes another rank than season 1
        // did.
        role.Arena.Season.Id = 2;
        role.Arena.Season.StopRegisterAt = closing;
        role.Arena.PushAt = 1;
    });
    // The open status has to be seen first: it shows that the later change to closed comes from
    // time passing, not from the push.
    ui.WaitUntil(
        [&] {
            return ui.Read(Format("{0}/registerStatus", Register)) ==
                   "Registration is open. Set your arena force and sign up for the season.";
        },
        "the status again");
    // Registration stops 60 seconds after the clock read above, so 61 seconds pass it without any
    // further edit.
    ui.Skip(61);
    ui.Step(2);
    EXPECT_EQ(ui.Read(Format("{0}/registerStatus", Register)), "Registration for this season has closed.");
    EXPECT_FALSE(Button(ui.Find(Format("{0}/btnRegister", Register))).IsInteractable());
}

TEST_F(ArenaRegisterJourney, TheArenaForceIsSetOnACopyAndARefusalKeepsItOut)
{
    EnterHomeAtLevel(8);
    OpenFromHome();
    const std::string badge = Format("{0}/objNotifyForce", Register);
    EXPECT_TRUE(ui.Shows(badge)) << "no arena force yet";
    const ArenaModel& arena = Client().BattleData().ArenaData();
    // Confirms the base's own dialog but leaves the force editor open, so that the caller decides
    // whether the edited copy is sent or dropped.
    const auto editBase0 = [&] {
        TapToOpen(Format("{0}/btnForces", Register), "SetupGuildWarUI");
        TapToOpen("SetupGuildWarUI/base0", "SetupFightingBaseUI");
        PickFreeHero(ui);
        TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    };

    // Closed without confirming: nothing sent, nothing kept.
    editBase0();
    TapToLeave("SetupGuildWarUI");
    EXPECT_TRUE(server.Received(Command::ArenaSetupForce).empty());
    // An absent troop and one with hero id 0 both count as empty; Contains goes first so that
    // GetTroop is asked only for a base that is there.
    EXPECT_FALSE(arena.WarForce().Contains(0) && arena.WarForce().GetTroop(0)->HeroId() > 0);

    editBase0();
    // The refusal has to be in place before the tap that sends the force.
    server.RefuseNext(1, "Not now.");
    ui.Tap("SetupGuildWarUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_TRUE(ui.Shows("SetupGuildWarUI")) << "a refused force stays open for another try";
    EXPECT_FALSE(arena.WarForce().Contains(0) && arena.WarForce().GetTroop(0)->HeroId() > 0);

    // Confirmed again without editing: the hero sent now is the one picked before the refusal, so
    // the editor's copy outlived it.
    TapToLeave("SetupGuildWarUI", "buttonConfirm");
    const MsgDecode sent = server.Received(Command::ArenaSetupForce).back();
    const int heroId = sent.getArrayInt(0).at(0);
    EXPECT_GT(heroId, 0);
    ASSERT_TRUE(arena.WarForce().Contains(0));
    EXPECT_EQ(arena.WarForce().GetTroop(0)->HeroId(), heroId) << "the server's copy, by its sync";
    Shot("force");
}

TEST_F(ArenaRegisterJourney, TheSubTabsAndLeaderboardsAndClosingFromTheHub)
{
    // Name and championships are set on entering, so the arena's first fetch already carries them.
    EnterHomeAtLevel(8, [](sandbox::Role& role) {
        role.Arena.Season.TopLight.front().Name = "<b>Bold</b>";
        role.Arena.LightChampionships = 2;
    });
    ui.Tap("HomeMenu/buttonActivity");
    WaitForState(GameState::Activity);
    ui.WaitFor("ActivityUI");
    ui.Tap("ActivityUI/buttonNext");
    ui.Wait(1.6);
    TapToOpen("ActivityUI/buttonArena", "ArenaUI");
    EXPECT_TRUE(server.Received(Command::ArenaData).size() >= 1);

    for (const char* sub : {"toggleInstruction", "toggleReward"}) {
        ui.Tap(Format("{0}/{1}", Register, sub));
        ui.Step(2);
        EXPECT_FALSE(ui.Shows(Format("{0}/registerStatus", Register))) << sub;
    }
    Shot("rewards");
    ui.Tap(Format("{0}/toggleLeaderboard", Register));
    ui.Step(2);
    Shot("leaderboards");
    EXPECT_EQ(ui.Read(Format("{0}/table1/ArenaTopCell[0]/leaderName", Register)), "<b>Bold</b>\n(Light1)")
        << "another player's name as typed";
    EXPECT_EQ(ui.Read(Format("{0}/table1/ArenaTopCell[0]/winCount", Register)), "9");
    EXPECT_EQ(TableView(ui.Find(Format("{0}/table2", Register))).RowCount(), 8);
    EXPECT_EQ(ui.Read(Format("{0}/playerLightRank/leaderName", Register)),
              Format("{0}\n({1})", RoleName, Client().IndexModel().UserId()));
    EXPECT_EQ(ui.Read(Format("{0}/playerLightRank/winCount", Register)), "2");

    // Counted before closing, so that the size check proves one more command from the closing
    // itself, whatever opening the arena had sent.
    const size_t listened = server.Received(Command::ListenGuild).size();
    TapToLeave("ArenaUI");
    const std::vector<MsgDecode> left = server.Received(Command::ListenGuild);
    ASSERT_EQ(left.size(), listened + 1);
    // Looks for the field itself, so that the false read below is known to be a value that was
    // sent.
    EXPECT_TRUE(std::ranges::any_of(left.back().Fields(), [](const MsgEntry& field) {
        return field.Key == FieldTag(FieldGroup::Primitive, 3);
    })) << "the arena, no longer watched";
    EXPECT_FALSE(left.back().getBoolean(3));
    EXPECT_TRUE(ui.Shows("ActivityUI")) << "back on the hub";
}

} // namespace
} // namespace velmor
