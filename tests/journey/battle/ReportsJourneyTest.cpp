/*
 * Walks through the battle reports as a player would: the list, each kind of report, the playback,
 * and revenge from either place. The fixture opens the list, finds a report in the client's model
 * by its state, and turns that into a row to tap. Server edits set up names, ids or new records,
 * and the tests then compare what the screens show with the model and with the commands the server
 * received. Playback tests share a watcher that polls the battle until its result and records what
 * appeared. Tests that take revenge save an attack force first, because the setup screen is
 * confirmed without picking heroes.
 */
#include "base/Format.h"
#include "data/tables/heroes/ChienPhapInfo.h"
#include "data/tables/heroes/HeroInfo.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "features/battle/playback/BattleUI.h"
#include "features/battle/playback/FightingReportsUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/battle/playback/WatchBattle.h"
#include "framework/ui/SceneDirector.h"
#include "journey/battle/BattleJourney.h"
#include "state/PlayerSession.h"
#include "state/local/LocalAttackInfo.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/fight/FightingScript.h"
#include "state/models/heroes/HeroModel.h"
#include "state/models/heroes/UserHeroes.h"
#include "support/ui/DisplayTour.h"
#include "support/ui/Journey.h"
#include "ui_common/GameUI.h"
#include "ui_common/text/TextStyle.h"

namespace velmor {
namespace {

using testing::HasSubstr;

class BattleReports : public Journey {
protected:
    // Enters the game as well, so a test that must edit records before the list opens calls
    // EnterHome and OpenFightingReports itself.
    void OpenReports()
    {
        EnterHome();
        OpenFightingReports();
        ui.WaitFor("FightingReportsUI/table");
        ui.Wait(0.5);
    }

    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> texts;
        for (const Node& row : ui.FindAll("FightingReportsUI/textDetail"))
            texts.push_back(Label(row).GetText());
        return texts;
    }

    std::string RowOf(const std::string& name, const char* button) { return ReportRowOf(ui, name, button); }

    // With campaign set, revengeOpen is ignored and the first campaign report is returned.
    // Otherwise the report must be an attack on the player whose IsRevenged equals revengeOpen;
    // here true means that revenge can still be taken. Throws when nothing matches, so callers
    // need no null check. The reference points into the client's model.
    const CombatReport& Report(bool revengeOpen, bool campaign = false)
    {
        const std::string me = Client().IndexModel().UserId();
        for (const auto& [id, report] : Client().BattleData().CombatReports()) {
            if (campaign ? report->IsCampaign() : report->DefenderId() == me && report->IsRevenged() == revengeOpen)
                return *report;
        }
        throw std::logic_error("no such report");
    }

    /// The next attack starts from this force: a troop for each of the player's strongest heroes.
    void RememberStrongForce()
    {
        // The stock has to cover the force saved below: two troops of 3,000 need 6,000 soldiers.
        Edit([](sandbox::Role& role) { role.Soldiers[SoldierType::Infantry] = 100'000; });
        const int bases = Client().BattleData().TroopSize();
        auto force = MakeRef<ArmyForceParams>(bases);
        int base = 0;
        // Two troops: the result dialog then has room for every hero's row.
        for (const auto& [id, hero] : Client().UserHeroes().Heroes()) {
            if (base == 2)
                break;
            // The index moves on after use, so the two heroes take bases 0 and 1 and the check
            // above ends the loop at 2.
            auto& troop = *force->GetTroop(base++);
            troop.SetHeroId(hero->Id());
            troop.SetChienPhapId(HeroInfo::Get(hero->Id()).ChienPhap);
            troop.SetSoldierId(SoldierType::Infantry);
            troop.SetDeployedNumber(3'000);
        }
        // Stored in the local preferences, so this must run before the attack setup opens.
        SaveLocalAttackInfo(*force, Client(), PlayerSession::Current().LocalPreferences());
    }

    /// Runs the playback to its result, noting what it showed on the way.
    struct Seen {
        // Each flag only ever goes from false to true during a watch, so a brief effect stays
        // recorded after it has left the screen.
        bool Banner = false, Portrait = false, Log = false, Icons = false, SwapLeft = false, SwapRight = false,
             Losses = false, CampTaken = false;
    };
    // All the observing happens inside the wait's condition, which looks at the screen on each
    // poll and ends when the result dialog shows. Parts that are absent at a given moment are
    // skipped rather than treated as failures.
    Seen WatchToTheResult(double seconds = 300)
    {
        Seen seen;
        std::map<std::string, size_t> tiles;
        std::vector<bool> held;
        ui.WaitUntil(
            [&] {
                for (const Node& banner : ui.FindAll("BattleUI/BattleHeroEffect")) {
                    seen.Banner = true;
                    // The banner alone is not enough: the portrait counts only once its image has
                    // a sprite.
                    seen.Portrait |= static_cast<bool>(Image(banner.FindNode("heroImage")).GetSprite());
                }
                if (const Node log = ui.Find("BattleUI/battleLog"))
                    seen.Log |= !Label(log).GetText().empty();
                for (const char* side : {"leftPlayer", "rightPlayer"}) {
                    const std::string path = Format("BattleUI/{0}", side);
                    if (const Node effects = ui.Find(path + "/effects")) {
                        for (const Node& icon : effects.Children())
                            seen.Icons |= icon.IsActive();
                    }
                    // The small margin keeps a full bar with a rounding error from counting as a
                    // loss; 0.9995 does not count, 0.99 does.
                    if (const Node bar = ui.Find(path + "/totalHP"))
                        seen.Losses |= Slider(bar).Value() < 0.999;
                    const size_t shown = ui.FindAll(path + "/BattleHero").size();
                    // A side loses a troop when it shows fewer heroes than at the previous poll,
                    // say 2 after 3. The first poll has nothing to compare with, hence the
                    // contains check, which also keeps operator[] from inserting a zero.
                    if (tiles.contains(side) && shown < tiles[side])
                        (side == std::string("leftPlayer") ? seen.SwapLeft : seen.SwapRight) = true;
                    // Updated after the comparison; the other way round, a drop could never be
                    // seen.
                    tiles[side] = shown;
                }
                const auto camps = ui.FindAll("BattleUI/BattleCamp");
                for (size_t i = 0; i < camps.size(); ++i) {
                    // Each camp's first seen state is kept and never overwritten, so a later
                    // change of holder counts even if the polls missed the moment. A camp first
                    // seen as not held and later as held sets CampTaken.
                    const bool holds = camps[i].Property<bool>("held");
                    if (held.size() <= i)
                        held.push_back(holds);
                    seen.CampTaken |= holds != held[i];
                }
                return ui.Shows("BattleRewardUI");
            },
            "the result", seconds);
        return seen;
    }

    // Null while no playback is on screen. The pointer belongs to the scene and must not be used
    // after the playback closes.
    BattleUI* Playback()
    {
        const Node battle = ui.Find("BattleUI");
        return battle ? &battle.Get<BattleUI>() : nullptr;
    }
};

TEST_F(BattleReports, ListBothKindsNewestFirst)
{
    EnterHome();
    // A name that players typed is shown as typed, never as markup.
    constexpr const char* Typed = "<b>Zed</b> & Co";
    // Only the attack that has already been avenged gets the typed name, which makes it
    // recognisable as the oldest row below.
    Edit([&](sandbox::Role& role) {
        for (auto& [id, fight] : role.Battles.Edit().Fights) {
            if (fight.Defender.UserId == role.UserId && fight.RevengeTaken)
                fight.Attacker.Name = Typed;
        }
    });
    OpenFightingReports();
    ui.WaitFor("FightingReportsUI/table");
    ui.Wait(0.5);
    const auto& reports = Client().BattleData();
    EXPECT_EQ(ui.FindAll("FightingReportsUI/textDetail").size(),
              static_cast<size_t>(reports.CombatReports().Count() + reports.ScoutReports().Count()));
    const std::vector<std::string> rows = RowTexts();
    // Stops the test here on a wrong count, since the lines below index up to rows[4].
    ASSERT_EQ(rows.size(), 5u);
    // A scout of the player twenty minutes ago, the attack it suffered forty minutes ago, its own scout, its camp
    // fight, and an attack two days old.
    EXPECT_THAT(rows[0], HasSubstr("scouted your castle"));
    EXPECT_THAT(rows[1], HasSubstr(Report(true).AttackerName()));
    EXPECT_THAT(rows[2], HasSubstr("You scouted"));
    EXPECT_THAT(rows[3], HasSubstr(Format("({0})", Report(false, true).DefenderId())));
    // Expects the form that FixStringName gives the typed name, not the raw string with its tags.
    EXPECT_THAT(rows[4], HasSubstr(UIHelper::FixStringName(Typed)));
    ui.Shot("battle/reports");
}

TEST_F(BattleReports, UserIdsShowAsSentNeverAsMarkup)
{
    // The server hands ids on from anyone, so none may restyle what the player reads.
    constexpr const char* Rival = "<size=200>Bob";
    constexpr const char* Camp = "<color=red>camp";
    constexpr const char* Scouted = "<b>7</b> & co";
    EnterHome();
    Edit([&](sandbox::Role& role) {
        sandbox::BattleRecords& records = role.Battles.Edit();
        // The id to change is always the other party's: the defender in a campaign fight, the
        // attacker where someone else attacked. The player's own id stays, as Report and the
        // sandbox find the player's fights by it.
        for (auto& [id, fight] : records.Fights) {
            if (fight.Type == sandbox::Fight::CampaignType)
                fight.Defender.UserId = Camp;
            else if (fight.Attacker.UserId != role.UserId)
                fight.Attacker.UserId = Rival;
        }
        for (auto& [id, scout] : records.Scouts) {
            if (!scout.IsMine)
                continue;
            // The rival's record and the scout's reference must change together, or the scout
            // would point at nobody. The rival is looked up by the old id, so the scout's own
            // field is overwritten last.
            for (sandbox::Rival& rival : records.Rivals)
                if (rival.Public.UserId == scout.RivalId)
                    rival.Public.UserId = Scouted;
            scout.RivalId = Scouted;
        }
    });
    OpenFightingReports();
    ui.WaitFor("FightingReportsUI/table");
    ui.Wait(0.5);
    // The row is found by the camp's name, which the edit left alone; only the id in brackets was
    // changed.
    const std::string camp = Report(false, true).DefenderName();
    EXPECT_THAT(ui.Read(RowOf(camp, "textDetail")), HasSubstr(Format("({0})", Camp)));

    TapToOpen(RowOf(Report(true).AttackerName(), "buttonRead"), "BattleReportUI");
    EXPECT_THAT(ui.Read("BattleReportUI/leftPlayer/leftName"), HasSubstr(Format("({0})", Rival)));
    TapToLeave("BattleReportUI");

    // A camp's heroes hold no post: the id stands for their castle.
    TapToOpen(RowOf(camp, "buttonRead"), "BattleReportUI");
    EXPECT_THAT(ui.Read("BattleReportUI/rightPlayer/leftName"), HasSubstr(Format("({0})", Camp)));
    ui.Shot("battle/report-camp");
    ui.Tap("BattleReportUI/rightPlayer/BattleReportHeroCell[0]");
    ui.WaitFor("HeroDetailUI", 10);
    ui.Wait(1);
    EXPECT_EQ(ui.Read("HeroDetailUI/city"), Camp);
    ui.PressBack();
    ui.WaitUntilGone("HeroDetailUI");
    TapToLeave("BattleReportUI");

    // Cell 1 is the player's own scout; the newer scout by a rival takes cell 0.
    ui.Tap("FightingReportsUI/ScoutReportCell[1]/buttonOpen");
    ui.WaitFor("ScoutEnemyReportUI/opponentName");
    ui.Wait(1);
    EXPECT_THAT(ui.Read("ScoutEnemyReportUI/opponentName"), HasSubstr(Format("({0})", Scouted)));
    ui.Shot("battle/scout-typed-id");
}

TEST_F(BattleReports, AReportReadTwiceIsFetchedOnce)
{
    OpenReports();
    const CombatReport& attack = Report(true);
    TapToOpen(RowOf(attack.AttackerName(), "buttonRead"), "BattleReportUI");
    // The win is the attacker's, so for the defending player it means the castle fell.
    EXPECT_EQ(ui.Read("BattleReportUI/reportResult"), attack.isWin() ? "Your castle fell" : "Your defence held");
    EXPECT_TRUE(ui.Shows("BattleReportUI/objBtnRevenge"));
    EXPECT_THAT(ui.Read("BattleReportUI/leftPlayer/leftName"), HasSubstr(attack.AttackerName()));
    EXPECT_FALSE(ui.Read("BattleReportUI/scriptDetail").empty());
    ui.Shot("battle/report");
    TapToLeave("BattleReportUI");
    TapToOpen(RowOf(attack.AttackerName(), "buttonRead"), "BattleReportUI");
    // Counts fetches over the whole test: the first reading asked the server, and the second must
    // have used the script already held.
    EXPECT_EQ(server.Received(Command::PullFightingScript).size(), 1u);
}

TEST_F(BattleReports, AReportOpensEitherSidesHeroesViewOnly)
{
    OpenReports();
    TapToOpen(RowOf(Report(true).AttackerName(), "buttonRead"), "BattleReportUI");
    // The attacker's second base stood empty: its cell opens nothing.
    ui.Tap("BattleReportUI/leftPlayer/BattleReportHeroCell[1]");
    ui.Wait(1);
    EXPECT_FALSE(ui.Shows("HeroDetailUI"));
    ui.Tap("BattleReportUI/leftPlayer/BattleReportHeroCell[0]");
    ui.WaitFor("HeroDetailUI", 10);
    ui.Wait(1);
    ui.Shot("battle/report-hero");
    ui.PressBack();
    ui.WaitUntilGone("HeroDetailUI");
    ui.Tap("BattleReportUI/rightPlayer/BattleReportHeroCell[0]");
    ui.WaitFor("HeroDetailUI", 10);
}

TEST_F(BattleReports, ANewReportIsListedAtOnce)
{
    OpenReports();
    const size_t before = RowTexts().size();
    server.Edit([](sandbox::Role& role) {
        sandbox::BattleRecords& records = role.Battles.Edit();
        // Both the key and the record's id are 99; a key already in use would replace a record
        // instead of adding a row. The settling time puts the new record at the top of the list.
        records.Scouts[99] = {99, role.SettledAt, records.Rivals.front().Public.UserId, false, 3, ""};
    });
    // The list is neither closed nor reopened, so the row can appear only if the open dialog
    // follows the model.
    ui.WaitUntil([&] { return RowTexts().size() == before + 1; }, "the new row");
    EXPECT_THAT(RowTexts().front(), HasSubstr("Brannoc"));
}

TEST_F(BattleReports, AWatchedBattleReachesItsResult)
{
    OpenReports();
    const CombatReport& attack = Report(true);
    ui.Tap(RowOf(attack.AttackerName(), "buttonWatch"));
    ui.WaitFor("BattleUI");
    BattleUI* battle = Playback();
    ASSERT_TRUE(battle);
    const Seen seen = WatchToTheResult();
    // Read while the result still lies over the playback, since the pointer dies with the scene.
    EXPECT_TRUE(battle->HasEnded());
    EXPECT_TRUE(seen.Banner);
    EXPECT_TRUE(seen.Portrait);
    EXPECT_TRUE(seen.Log);
    EXPECT_TRUE(seen.Losses);
    EXPECT_TRUE(seen.Icons);
    EXPECT_TRUE(seen.SwapRight) << "the defence loses its first troop";
    EXPECT_TRUE(seen.CampTaken);
    ui.Shot("battle/playback-result");

    // The result's report, and out of the playback back to the list.
    TapToOpen("BattleRewardUI/buttonReport", "BattleReportUI");
    EXPECT_TRUE(ui.Shows("BattleReportUI/objBtnRevenge"));
    // Closing the report that was opened from the result also leaves the playback, so no separate
    // exit is tapped.
    ui.Tap("BattleReportUI/buttonClose");
    ui.WaitUntilGone("BattleUI", 10);
    ui.WaitFor("FightingReportsUI/table", 10);
}

TEST_F(BattleReports, EnteringAPlaybackFadesWithoutInput)
{
    OpenReports();
    ui.Tap(RowOf(Report(true).AttackerName(), "buttonWatch"));
    // Waits for the fade to begin before waiting for its end; otherwise the second wait could pass
    // before any fade had started.
    ui.WaitUntil([] { return SceneDirector::IsRunningTransition(); }, "the fade");
    EXPECT_FALSE(ui.Shows("BattleUI"));
    ui.WaitFor("BattleUI");
    ui.WaitUntil([] { return !SceneDirector::IsRunningTransition(); }, "the fade ends");
    ui.Wait(3);
    ui.Shot("battle/playback");
}

TEST_F(BattleReports, APausedPlaybackHoldsAtTheNextRound)
{
    OpenReports();
    ui.Tap(RowOf(Report(true).AttackerName(), "buttonWatch"));
    ui.WaitFor("BattleUI");
    BattleUI* battle = Playback();
    // The pause is tapped only once the replay runs, so that it stops a running fight and not the
    // lead-in.
    ui.WaitUntil([&] { return battle->IsRunning(); }, "the replay starts", 20);
    ui.Tap("BattleUI/buttonPause");
    // Two minutes without a result show that the pause holds. The same button then resumes, and
    // the fight must still reach its end.
    ui.Wait(120);
    EXPECT_FALSE(ui.Shows("BattleRewardUI"));
    EXPECT_FALSE(battle->HasEnded());
    ui.Tap("BattleUI/buttonPause");
    ui.WaitUntil([&] { return ui.Shows("BattleRewardUI"); }, "the result", 300);
}

TEST_F(BattleReports, RevengeFromTheReportIsWatchedAndThenClosed)
{
    OpenReports();
    RememberStrongForce();
    const CombatReport& open = Report(true);
    // Id and attacker are copied before the revenge, so the checks on the sent command do not
    // depend on a report that the revenge changes.
    const int avenged = open.Id();
    const std::string attacker = open.AttackerId();
    TapToOpen(RowOf(open.AttackerName(), "buttonRead"), "BattleReportUI");
    ui.Tap("BattleReportUI/objBtnRevenge");
    ui.WaitFor("SetupAttackUI/buttonConfirm");
    ui.Wait(1);
    ui.Tap("SetupAttackUI/buttonConfirm");
    ui.WaitFor("BattleUI", 20);
    const MsgDecode sent = server.Received(Command::PvP).back();
    // The revenge names both its target and the report it answers: field 50 is the attacker's id,
    // field 51 the report's id.
    EXPECT_EQ(sent.getString(50), attacker);
    EXPECT_EQ(sent.getInt(51), avenged);
    ui.Wait(20);
    ui.Shot("battle/revenge-playback");
    WatchToTheResult();
    TapToLeave("BattleRewardUI", "buttonExit");
    ui.WaitUntilGone("BattleUI", 10);
    ui.WaitFor("FightingReportsUI/table", 10);
    // Looked up afresh by id. IsRevenged has turned from true to false, as true means that revenge
    // is still open.
    EXPECT_FALSE(Client().BattleData().CombatReports()[avenged]->IsRevenged());

    TapToOpen(RowOf(open.AttackerName(), "buttonRead"), "BattleReportUI");
    EXPECT_FALSE(ui.Shows("BattleReportUI/objBtnRevenge")) << "avenged now";
}

TEST_F(BattleReports, RevengeFromThePlaybackLeavesItFirst)
{
    OpenReports();
    RememberStrongForce();
    const CombatReport& open = Report(true);
    ui.Tap(RowOf(open.AttackerName(), "buttonWatch"));
    ui.WaitFor("BattleUI");
    WatchToTheResult();
    TapToOpen("BattleRewardUI/buttonReport", "BattleReportUI");
    ui.Tap("BattleReportUI/objBtnRevenge");
    // Revenge from here must first leave the playback, hence the longer wait and the check that
    // the battle is gone before the setup is confirmed.
    ui.WaitFor("SetupAttackUI/buttonConfirm", 20);
    EXPECT_FALSE(ui.Shows("BattleUI"));
    ui.Wait(1);
    ui.Tap("SetupAttackUI/buttonConfirm");
    ui.WaitFor("BattleUI", 20);
    EXPECT_EQ(server.Received(Command::PvP).back().getInt(51), open.Id());
}

TEST_F(BattleReports, NoRevengeOnceAvenged)
{
    OpenReports();
    // Picks the defence whose revenge is already taken. The button must be missing on both ways
    // into the report, from the list and from the playback's result.
    const CombatReport& avenged = Report(false);
    TapToOpen(RowOf(avenged.AttackerName(), "buttonRead"), "BattleReportUI");
    EXPECT_FALSE(ui.Shows("BattleReportUI/objBtnRevenge"));
    TapToLeave("BattleReportUI");
    ui.Tap(RowOf(avenged.AttackerName(), "buttonWatch"));
    ui.WaitFor("BattleUI");
    WatchToTheResult();
    TapToOpen("BattleRewardUI/buttonReport", "BattleReportUI");
    EXPECT_FALSE(ui.Shows("BattleReportUI/objBtnRevenge"));
}

TEST_F(BattleReports, EachScoutOpensItsOwnDialog)
{
    OpenReports();
    ui.Tap("FightingReportsUI/ScoutReportCell[1]/buttonOpen");
    ui.WaitFor("ScoutEnemyReportUI/result");
    ui.Wait(1);
    EXPECT_THAT(ui.Read("ScoutEnemyReportUI/result"), HasSubstr("Gold: "));
    EXPECT_THAT(ui.Read("ScoutEnemyReportUI/scoutLevel"), HasSubstr("12"));
    ui.Shot("battle/scout-mine");
    TapToLeave("ScoutEnemyReportUI");
    ui.Tap("FightingReportsUI/ScoutReportCell[0]/buttonOpen");
    ui.WaitFor("EnemyScoutReportUI/opponentName");
    ui.Wait(1);
    // A rival's scout tells the player who came, not what was found, so its dialog has no result
    // text.
    EXPECT_FALSE(ui.Shows("EnemyScoutReportUI/result"));
    ui.Shot("battle/scout-theirs");
}

class ReportsOnADisplay : public BattleReports, public testing::WithParamInterface<Display> {};

TEST_P(ReportsOnADisplay, EveryBattleScreenHasRoom)
{
    // Created before the game is entered, so that every screen below is laid out for the display
    // under test.
    DisplayTour tour(*this, GetParam(), "battle/{0}-{1}", 0);
    OpenReports();
    tour.Shot("reports");

    tour.Open("FightingReportsUI/FightingReportCell[0]/buttonRead", "BattleReportUI", "report");
    TapToLeave("BattleReportUI");
    ui.Tap("FightingReportsUI/ScoutReportCell[1]/buttonOpen");
    ui.WaitFor("ScoutEnemyReportUI/result");
    ui.Wait(1);
    tour.Shot("scout");
    TapToLeave("ScoutEnemyReportUI");

    ui.Tap("FightingReportsUI/FightingReportCell[0]/buttonWatch");
    ui.WaitFor("BattleUI");
    // The banner's words fade in, so the shot waits until they are almost opaque. Shows is asked
    // first, because the banner comes and goes between polls.
    ui.WaitUntil(
        [&] {
            return ui.Shows("BattleUI/BattleHeroEffect/heroText") &&
                   ui.Find("BattleUI/BattleHeroEffect/heroText").Opacity() > 0.99;
        },
        "a banner with its words", 60);
    tour.Shot("playback");
    ui.WaitUntil([&] { return ui.Shows("BattleRewardUI"); }, "the result", 300);
    tour.Open("BattleRewardUI/buttonReport", "BattleReportUI", "playback-report");
}

INSTANTIATE_TEST_SUITE_P(Shapes, ReportsOnADisplay, EveryDisplay(), DisplayName);

} // namespace
} // namespace velmor
