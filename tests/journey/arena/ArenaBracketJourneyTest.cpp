/*
 * Plays the arena's bracket from the draw of the round of 16 to the champion, through the screens
 * and against the sandbox server. Each test starts from OpenDrawnBracket, moves game time with
 * Pass or edits the server's role, waits until the client's model or screen has caught up, and
 * only then reads the rows. Rounds count down: 5 is the round of 16, 4 the next, and 1 stands for
 * the finished season. Duel ids follow the rows, so row 0 of round 5 is duel 501 and row 1 is duel
 * 502, unless a test replaces one.
 */
#include "app/states/GameStates.h"
#include "data/text/TextData.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TableView.h"
#include "framework/ui/SceneDirector.h"
#include "journey/arena/ArenaJourney.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "ui_common/text/TimeText.h"

namespace velmor {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class ArenaBracketJourney : public ArenaJourney {
protected:
    /// Registered, and past the draw of the round of 16: the player against Brannoc in the first duel.
    void OpenDrawnBracket()
    {
        EnterHomeAtLevel(8);
        OpenFromHome();
        ui.Tap(Format("{0}/btnRegister", Register));
        // The registration has to reach the client before time is skipped, because the draw at the
        // end of the half hour seats only warriors who are registered.
        ui.WaitUntil([&] { return Client().BattleData().ArenaData().ArenaId() == 1; }, "the registration");
        Pass(RegistrationSeconds);
        ui.WaitUntil([&] { return Session().RunningRound() == 5; }, "the draw");
        OpenTab("toggleBattle", Bracket);
        // The model knows of the draw before the table is laid out, so a few steps pass before a
        // test reads the rows.
        ui.Step(2);
    }

    // Builds the path of a control in one duel's row, counted from 0. Row(1, "warriorA/btnVote")
    // gives ArenaTabBattle/ArenaDuelRow[1]/warriorA/btnVote.
    std::string Row(int row, std::string_view field)
    {
        return Format("{0}/ArenaDuelRow[{1}]/{2}", Bracket, row, field);
    }

    // Asks the button for its own state, so a button that is shown but disabled gives false.
    bool Interactable(const std::string& path) { return Button(ui.Find(path)).IsInteractable(); }

    // Votes through the question that every vote asks first, the free one included. It must not be
    // used where the vote is refused, since it waits for that question to open.
    void ConfirmVote(const std::string& button)
    {
        TapToOpen(button, "ConfirmCashUI");
        TapToLeave("ConfirmCashUI", "buttonConfirm");
    }
};

TEST_F(ArenaBracketJourney, VotesMoraleAndTheDeadlineInTheRunningRound)
{
    OpenDrawnBracket();
    Shot("bracket");
    // Sixteen warriors make eight duels.
    EXPECT_EQ(TableView(ui.Find(Format("{0}/table", Bracket))).RowCount(), 8);
    EXPECT_EQ(ui.Read(Row(0, "warriorA/warriorName")), Format("{0}\n({1})", RoleName, Client().IndexModel().UserId()));
    EXPECT_EQ(ui.Read(Row(0, "warriorB/warriorName")), "Brannoc\n(A0102)");
    EXPECT_EQ(ui.Read(Row(3, "warriorA/warriorName")), "<i>Sable</i>\n(A0107)") << "a name shows as typed";
    EXPECT_EQ(ui.Read(Row(0, "warriorB/power")), "7,600");
    EXPECT_EQ(ui.Read(Format("{0}/round5/countdown", Bracket)),
              UIHelper::RunningTimer(Session().StartTime()[5] - Client().ServerNow()))
        << "to the round's fights";
    // The fights come twenty minutes after the draw and less than a minute has gone since, so the
    // timer still stands at nineteen minutes and some seconds.
    EXPECT_THAT(ui.Read(Format("{0}/round5/countdown", Bracket)), testing::StartsWith("0:19:"));
    EXPECT_EQ(ui.Read(Format("{0}/round5/bonusText", Bracket)), "+24%");
    EXPECT_FALSE(ui.Takes(Format("{0}/round4/tab", Bracket))) << "not reached yet";

    // The day's first vote is free, the second costs 25 coins.
    const int64_t coins = Client().GameModel().ArenaCoin();
    ConfirmVote(Row(1, "warriorA/btnVote"));
    // The message carries the warrior's id, the round, the duel and the price, in that order. Here
    // that is A0103 in round 5, duel 502, for 0 coins; the next vote differs in its price of 25.
    MsgDecode vote = server.Received(Command::ArenaVote).back();
    EXPECT_EQ(vote.getString(0), "A0103");
    EXPECT_EQ(vote.getInt(1), 5);
    EXPECT_EQ(vote.getInt(2), 502);
    EXPECT_EQ(vote.getInt(3), 0);
    ui.WaitUntil([&] { return ui.Read(Row(1, "warriorA/numVote")) == "1"; }, "the vote counted");
    // An untinted white mark would have a full red channel, so no red at all is enough to tell the
    // two apart.
    EXPECT_EQ(Image(ui.Find(Row(1, "warriorA/imageVote"))).GetColor().r, 0) << "green for the warrior voted for";
    EXPECT_TRUE(ui.Shows(Row(1, "warriorA/objVoteInThisRound")));
    ConfirmVote(Row(2, "warriorA/btnVote"));
    vote = server.Received(Command::ArenaVote).back();
    EXPECT_EQ(vote.getString(0), "A0105");
    EXPECT_EQ(vote.getInt(3), 25);
    ui.WaitUntil([&] { return Client().GameModel().ArenaCoin() == coins - 25; }, "the coins paid");
    // Counted before the tap, so that a vote sent without asking would be noticed as well as an
    // opened question.
    const size_t votes = server.Received(Command::ArenaVote).size();
    ui.Tap(Row(1, "warriorA/btnVote"));
    ui.Step(2);
    EXPECT_FALSE(ui.Shows("ConfirmCashUI")) << "one vote for each warrior";
    EXPECT_EQ(server.Received(Command::ArenaVote).size(), votes);

    // Morale is the player's own, for the running round.
    EXPECT_TRUE(ui.Shows(Row(0, "groupMyMorale")));
    EXPECT_FALSE(ui.Shows(Row(1, "groupMyMorale")));
    EXPECT_EQ(ui.Read(Row(0, "myMoraleBonusHP")), "24%");
    TapToOpen(Row(0, "btnActivateMyMorale"), "MessageActionUI");
    EXPECT_THAT(ui.Read("MessageActionUI/textMessage"), HasSubstr("last 16"));
    ui.Tap("MessageActionUI/firstAction");
    ui.WaitUntilGone("MessageActionUI");
    // Laid out like a vote, with the player's own id, the running round and the player's duel, but
    // without a price.
    const MsgDecode morale = server.Received(Command::ArenaActiveMorale).back();
    EXPECT_EQ(morale.getString(0), Client().IndexModel().UserId());
    EXPECT_EQ(morale.getInt(1), 5);
    EXPECT_EQ(morale.getInt(2), 501);
    ui.WaitUntil([&] { return ui.Shows(Row(0, "objActivated")); }, "morale raised");
    EXPECT_FALSE(ui.Shows(Row(0, "btnActivateMyMorale")));
    Shot("bracket-voted");

    // Another player's name is only a word of the question.
    TapToOpen(Row(3, "warriorA/btnVote"), "ConfirmCashUI");
    EXPECT_EQ(ui.Read("ConfirmCashUI/textMessage"), "Vote for <i>Sable</i>\n(A0107)?");
    TapToLeave("ConfirmCashUI");

    // Voting closes a quarter of an hour after the draw: only the warriors voted for keep their buttons.
    Pass(15 * 60);
    ui.Step(2);
    EXPECT_FALSE(Interactable(Row(3, "warriorA/btnVote")));
    EXPECT_TRUE(Interactable(Row(1, "warriorA/btnVote")));
    EXPECT_FALSE(Interactable(Row(1, "warriorB/btnVote")));

    // In the next round the warrior voted for keeps the green mark, but not the mark of this round's vote.
    Pass(5 * 60);
    // Fifteen minutes and five make up the twenty of a round, so the round of 16 has now been
    // fought.
    ui.WaitUntil([&] { return Session().RunningRound() == 4; }, "the round fought");
    ui.Tap(Format("{0}/round4/tab", Bracket));
    ui.Step(2);
    // The winners of the first two duels meet in the first row of the next round. Cyrene won duel
    // 502 and so moves from warrior A in row 1 to warrior B in row 0.
    EXPECT_EQ(ui.Read(Row(0, "warriorB/warriorName")), "Cyrene\n(A0103)");
    EXPECT_EQ(Image(ui.Find(Row(0, "warriorB/imageVote"))).GetColor().r, 0);
    EXPECT_FALSE(ui.Shows(Row(0, "warriorB/objVoteInThisRound")));
    EXPECT_FALSE(ui.Shows(Row(0, "btnActivateMyMorale"))) << "morale is raised once a season";
}

TEST_F(ArenaBracketJourney, FoughtDuelsShowTheirReportsAndReplaysAndTheSeasonEndsOnItsResult)
{
    OpenDrawnBracket();
    Pass(RoundSeconds);
    ui.WaitUntil([&] { return Session().RunningRound() == 4; }, "the round fought");
    ui.Step(2);
    // Three wins to one account for all four fights that the reports list further down.
    EXPECT_EQ(ui.Read(Row(0, "numWinA")), "3");
    EXPECT_EQ(ui.Read(Row(0, "numWinB")), "1");
    EXPECT_THAT(ui.Read(Row(0, "winnerName")), HasSubstr(RoleName));
    EXPECT_FALSE(ui.Shows(Row(0, "groupMyMorale"))) << "the duel is decided";
    EXPECT_TRUE(ui.Takes(Format("{0}/round4/tab", Bracket))) << "the next round runs";

    // A duel of two other warriors is fought by them, not by the player.
    const auto nameOf = [&](const std::string& control) {
        const std::string shown = ui.Read(Row(1, control));
        return shown.substr(0, shown.find('\n'));
    };
    const std::string a = nameOf("warriorA/warriorName"), b = nameOf("warriorB/warriorName");
    TapToOpen(Row(1, "btnReports"), "ArenaDuelReportUI");
    TapToOpen("ArenaDuelReportUI/fight3/buttonReport", "BattleReportUI");
    EXPECT_FALSE(ui.Shows("MessageUI"));
    // Either warrior may stand on the left, depending on who attacks, so both sides are joined and
    // searched without regard to order.
    EXPECT_THAT(ui.Read("BattleReportUI/leftPlayer/leftName") + " " + ui.Read("BattleReportUI/rightPlayer/leftName"),
                AllOf(HasSubstr(a), HasSubstr(b), Not(HasSubstr(RoleName))));
    TapToLeave("BattleReportUI");
    TapToLeave("ArenaDuelReportUI");

    TapToOpen(Row(0, "btnReports"), "ArenaDuelReportUI");
    const std::string me = Format("{0}\n({1})", RoleName, Client().IndexModel().UserId());
    const std::string brannoc = "Brannoc\n(A0102)";
    // The attacker changes half-way: the player attacks in fights 1 and 2, Brannoc in fights 3 and
    // 4.
    const std::vector<std::string> expected{
        Format("{0} attacks {1}", me, brannoc), Format("{0} attacks {1}", me, brannoc),
        Format("{0} attacks {1}", brannoc, me), Format("{0} attacks {1}", brannoc, me)};
    // The controls count fights from 1 and the list from 0.
    for (int fight = 0; fight < 4; ++fight)
        EXPECT_EQ(ui.Read(Format("ArenaDuelReportUI/fight{0}/text", fight + 1)), expected[static_cast<size_t>(fight)]);
    Shot("reports");
    TapToOpen("ArenaDuelReportUI/fight2/buttonReport", "BattleReportUI");
    // The script is asked for by the duel's id and the number of the fight within it.
    MsgDecode script = server.Received(Command::ArenaLoadScript).back();
    EXPECT_EQ(script.getInt(0), 501);
    EXPECT_EQ(script.getInt(1), 2);
    TapToLeave("BattleReportUI");

    ui.Tap("ArenaDuelReportUI/fight4/buttonReplay");
    ui.WaitFor("BattleUI", 20);
    EXPECT_EQ(server.Received(Command::ArenaLoadScript).back().getInt(1), 4);
    // The replay is a whole battle that plays to its end, hence the long limit.
    ui.WaitUntil([&] { return ui.Shows("BattleRewardUI"); }, "the result", 300);
    ui.Tap("BattleRewardUI/buttonExit");
    ui.WaitUntilGone("BattleUI", 20);
    // The battle's window goes before the fade is over, and the reports are looked for only once
    // the scene has settled.
    ui.WaitUntil([] { return !SceneDirector::IsRunningTransition(); }, "the fade ends");
    EXPECT_TRUE(ui.Shows("ArenaDuelReportUI")) << "back where the replay was asked for";
    TapToLeave("ArenaDuelReportUI");

    Pass(3 * RoundSeconds);
    // Three more rounds take the season from 4 through 3 and 2 to 1, where there is a champion to
    // show.
    ui.WaitUntil([&] { return Session().RunningRound() == 1; }, "the champion");
    ui.Step(2);
    ui.Tap(Format("{0}/round1/tab", Bracket));
    ui.Step(2);
    Shot("result");
    EXPECT_EQ(ui.Read(Format("{0}/champion/leaderName", Bracket)), "Vesna\n(A0110)");
    EXPECT_EQ(ui.Read(Format("{0}/champion/itemCell/amount", Bracket)), "5,000");
    EXPECT_EQ(ui.Read(Format("{0}/luckyWarrior/leaderName", Bracket)), "Kestrel\n(A0116)");
    EXPECT_EQ(ui.Read(Format("{0}/luckyVoter/leaderName", Bracket)), "Quill the Lucky\n(V0900)");
    EXPECT_EQ(ui.Read(Format("{0}/rewardWarrior/amount", Bracket)),
              Format("{0}", Client().BattleData().ArenaData().CointFromFighting()));
    EXPECT_EQ(Client().BattleData().ArenaData().CointFromFighting(), 90) << "three fights won in the round of 16";
    // With the season over, every round can be looked back at, unlike at the draw, when round 4
    // was still closed.
    for (int round = 1; round <= 5; ++round)
        EXPECT_TRUE(ui.Takes(Format("{0}/round{1}/tab", Bracket, round))) << round;
}

TEST_F(ArenaBracketJourney, AnUnfoughtDuelListsNoFightUntilItsRoundIsFought)
{
    OpenDrawnBracket();
    TapToOpen(Row(0, "btnReports"), "ArenaDuelReportUI");
    for (int fight = 1; fight <= 4; ++fight)
        EXPECT_FALSE(ui.Shows(Format("ArenaDuelReportUI/fight{0}", fight))) << "fight " << fight;
    EXPECT_TRUE(ui.Shows("ArenaDuelReportUI/notFought")) << "the empty list says why";
    Shot("reports-unfought");

    // The round is fought while the window is open.
    Pass(RoundSeconds);
    // The last of the four fights is awaited, and it has to appear without the window being opened
    // anew.
    ui.WaitUntil([&] { return ui.Shows("ArenaDuelReportUI/fight4"); }, "the fights listed");
    EXPECT_FALSE(ui.Shows("ArenaDuelReportUI/notFought"));
    // The list is built from the duel itself. A script is fetched only when a report or a replay
    // is asked for.
    EXPECT_TRUE(server.Received(Command::ArenaLoadScript).empty()) << "nothing was asked for";
}

TEST_F(ArenaBracketJourney, TheReportsFollowTheDuelsWinnerAndNotItsScore)
{
    OpenDrawnBracket();
    TapToOpen(Row(0, "btnReports"), "ArenaDuelReportUI");
    // As the server sends the duel while the window is open.
    const struct {
        const char* what;
        bool decided, bye;
        int winsA, winsB;
        // The label expected in place of the fights, or null where all four fights are to be
        // listed.
        const char* reason;
    } cases[] = {
        {"a fight drawn", true, false, 2, 1, nullptr},
        {"decided without a score", true, false, 0, 0, nullptr},
        {"a score but no winner", false, false, 3, 1, "notFought"},
        {"no opponent", true, true, 4, 0, "notRecorded"},
    };
    // The cases run one after another on the same open window, so each also checks that the list
    // changes over from the state before it. The score 2 to 1 adds up to three, yet four fights
    // are expected, and 3 to 1 without a winner lists none.
    for (const auto& [what, decided, bye, winsA, winsB, reason] : cases) {
        Edit([&](sandbox::Role& role) {
            // The first duel of round 5 is the player's own, number 501, whose reports are open.
            sandbox::ArenaDuelState& duel = role.Arena.Season.Duels[5][0];
            duel.TeamB = bye ? "" : "A0102";
            duel.Winner = decided ? duel.TeamA : "";
            duel.WinsA = winsA;
            duel.WinsB = winsB;
            role.Arena.PushAt = 1;
        });
        // Every edited value is compared, because the push arrives later and the checks below
        // would otherwise read the duel of the previous case.
        ui.WaitUntil(
            [&] {
                const Ref<const ArenaDuel> duel = Session().FindDuel(501);
                return duel && duel->TeamAWin() == winsA && duel->TeamB().empty() == bye &&
                       duel->Winner().empty() == !decided;
            },
            what);
        ui.Step(2);
        for (int fight = 1; fight <= 4; ++fight)
            EXPECT_EQ(ui.Shows(Format("ArenaDuelReportUI/fight{0}", fight)), reason == nullptr)
                << what << ", " << fight;
        // At most one label may show, and none beside the fights. The test for null comes first,
        // because a string_view must not be made from a null pointer.
        for (const char* why : {"notFought", "notRecorded"})
            EXPECT_EQ(ui.Shows(Format("ArenaDuelReportUI/{0}", why)), reason && std::string_view(reason) == why)
                << what << ", " << why;
        // Only the cases that list fights have a report to open.
        if (reason)
            continue;
        // The fight that the score does not count is there to read.
        TapToOpen("ArenaDuelReportUI/fight4/buttonReport", "BattleReportUI");
        TapToLeave("BattleReportUI");
    }
    Shot("reports-bye");
}

TEST_F(ArenaBracketJourney, AFightThatCannotBeFetchedSaysSoAndStaysOnTheReports)
{
    OpenDrawnBracket();
    Pass(RoundSeconds);
    ui.WaitUntil([&] { return Session().RunningRound() == 4; }, "the round fought");
    ui.Step(2);
    TapToOpen(Row(0, "btnReports"), "ArenaDuelReportUI");
    // The client's own words for a reply that brings no script. When the server refuses, its words
    // are shown instead.
    const std::string missing = TextData::getClientText(Text::ArenaFightMissing);
    const struct {
        const char* button;
        bool refused;
        std::string told;
    } cases[] = {
        {"fight4/buttonReplay", true, "That fight is lost to time."},
        {"fight4/buttonReplay", false, missing},
        {"fight1/buttonReport", false, missing},
    };
    // Each case sets up the server's next answer before the tap that asks for the script. The
    // reports stay open throughout, so the next case finds its button where this one left it.
    for (const auto& [button, refused, told] : cases) {
        if (refused)
            server.RefuseNext(1, told);
        else
            server.ReplyNextWith(Command::ArenaLoadScript, FBEncode());
        ui.Tap(Format("ArenaDuelReportUI/{0}", button));
        ui.WaitFor("MessageUI");
        EXPECT_TRUE(ui.ShowsText(told)) << button << (refused ? ", refused" : ", without a script");
        TapToLeave("MessageUI", "buttonConfirm");
        // A battle or a fade started by mistake would need a moment to appear, so the checks wait
        // for it.
        ui.Wait(1);
        EXPECT_FALSE(ui.Shows("BattleUI") || ui.Shows("BattleReportUI")) << button;
        EXPECT_FALSE(SceneDirector::IsRunningTransition()) << button;
        EXPECT_TRUE(ui.Shows("ArenaDuelReportUI/fight4")) << button;
    }
}

TEST_F(ArenaBracketJourney, ADuelReplacedUnderTheSameCountIsShownAndVotedOnByItsNewId)
{
    OpenDrawnBracket();
    // The server swaps the second duel for another: the round still holds eight.
    Edit([](sandbox::Role& role) {
        sandbox::ArenaDuelState& duel = role.Arena.Season.Duels[5][1];
        // Assigning a whole new duel also clears the old one's winner, score and other fields that
        // are not named here. Its place in the round stays the same, so only the id and the teams
        // tell that it has changed.
        duel = {.Id = 509, .TeamA = "A0112", .TeamB = "A0111"};
        role.Arena.PushAt = 1;
    });
    ui.WaitUntil([&] { return ui.Read(Row(1, "warriorA/warriorName")) == "Ysolde\n(A0112)"; }, "the new duel");
    ConfirmVote(Row(1, "warriorA/btnVote"));
    const MsgDecode vote = server.Received(Command::ArenaVote).back();
    EXPECT_EQ(vote.getString(0), "A0112");
    // The vote has to name duel 509. An id remembered from the row's first layout would still be
    // 502.
    EXPECT_EQ(vote.getInt(2), 509);
}

TEST_F(ArenaBracketJourney, AfterALostConnectionTheStateFetchesTheSeasonFromItsVersion)
{
    OpenDrawnBracket();
    // The version and the count of fetches are taken before the links drop, so that the fetch
    // after the reconnect can be told from the earlier ones.
    const int version = Session().DataVersion();
    const size_t fetches = server.Received(Command::ArenaData).size();
    server.DropLinks();
    ui.WaitUntil([&] { return ui.ShowsText(TextData::getClientText(Text::ConnectionLost)); }, "the lost link");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntil([&] { return server.Received(Command::ArenaData).size() > fetches; }, "the refetch", 30);
    // The client asks from the version it already holds, not from the beginning.
    EXPECT_EQ(server.Received(Command::ArenaData).back().getInt(0), version);
    // Reconnecting must not send the player back to home or to the login.
    EXPECT_EQ(Flow().States().CurrentState(), GameState::Arena);
    EXPECT_TRUE(ui.Shows(Bracket)) << "still on the bracket";
}

} // namespace
} // namespace velmor
