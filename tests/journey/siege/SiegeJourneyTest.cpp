/*
 * Plays the siege through the game's screens against a sandbox server and compares three things:
 * what the screens show, what commands were sent, and what the client's models hold. A test starts
 * at the home, reaches the battle by the timer or through the citadel's registration, and often
 * edits the sandbox's role to set up a case. The server then moves the siege on in numbered steps,
 * so the helpers wait for a step to arrive and finish its replay before anything is compared. The
 * way in matters, because it decides which screen the siege's end returns to.
 */
#include "base/Format.h"
#include "data/ids/ResourceType.h"
#include "data/tables/heroes/HeroInfo.h"
#include "features/battle/forces/FightingBasePageUI.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "features/siege/register/ColoaWarRegisterUI.h"
#include "framework/sync/SyncData.h"
#include "framework/ui/StringHelper.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/ArmyForceParams.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/player/GameModel.h"
#include "state/models/player/IndexModel.h"
#include "state/models/siege/CoLoaSessionModel.h"
#include "state/models/war/LMCLog.h"
#include "state/models/war/TDCModel.h"
#include "state/requests/war/WarSessions.h"
#include "support/ui/Journey.h"
#include "ui_common/war/GuildBattleNotifyMsg.h"

#include <gmock/gmock.h>

#include <set>
#include <stdexcept>

namespace velmor {
namespace {

// The session that the requests for registering, the map, fight scripts and rankings are expected
// to name.
constexpr int SessionId = 7;
constexpr const char* Battle = "CoLoaWarBattleUI";

/// The sandbox's siege: Iron Keep holds the citadel, Ember Crown and Ashen Vale are registered, the player's guild is
/// not; it began ten seconds before the role was made, and steps every five seconds.
class SiegeJourney : public Journey {
protected:
    // Needs the home on screen, so EnterHome comes first. Entered this way, the map has no
    // registration under it, and the siege's end leads to the home; through the citadel it leads
    // back to CoLoaCastle.
    void EnterSiegeFromTheTimer()
    {
        ui.Tap("HomeWarTimers/coloaTimer");
        WaitForState(GameState::CoLoaWar);
        ui.WaitFor(Battle);
        ui.Wait(0.5);
    }

    // Looked up afresh on each call, so no reference outlives a screen that has closed and opened
    // again.
    CoLoaWarBattleUI& Screen() { return ui.Find(Battle).Get<CoLoaWarBattleUI>(); }
    // Dereferences the session's data without a check, so call it only once the siege has been
    // entered.
    const CoLoaSessionModel& Session() { return *PlayerSession::Current().Wars().CoLoaBattleData; }

    /// The screen whose listening the last listen request stopped; -1 for none.
    int StoppedListening()
    {
        // The key of a request's first field names the screen, and its boolean tells start from
        // stop: a last request of {4: false} gives 4, {4: true} gives -1. Only the last request
        // counts, so ask right after the screen in question was left.
        const std::vector<MsgDecode> sent = server.Received(Command::ListenGuild);
        if (sent.empty() || sent.back().Fields().empty() || sent.back().getBoolean(sent.back().Fields().front().Key))
            return -1;
        return sent.back().Fields().front().Key;
    }

    /// Until the server's next step has been played out.
    void NextStep()
    {
        // The number is taken before waiting, and both conditions are needed: a higher number
        // alone could be seen while its figures are still walking. A jump satisfies it too, from 1
        // to 5 as well as from 1 to 2. With a step every five seconds, the limit of 12 leaves room
        // for two.
        const int step = Screen().PlayMoveStep();
        ui.WaitUntil([&] { return Screen().PlayMoveStep() > step && !Screen().IsReplaying(); }, "the next step", 12);
    }

    /// The newest log entry once the sandbox's figures have met, as they do within a few steps; null if they never do.
    Ref<LMCLog> NewestFightLogged()
    {
        // Waits for no step if something is already logged, and gives up after six, which leaves
        // the result null; callers assert on that before using it.
        for (int step = 0; step < 6 && Session().Logs().Count() == 0; ++step)
            NextStep();
        Ref<LMCLog> newest;
        // Picks the highest id rather than the first or last entry, so the result doesn't depend
        // on the order in which the log is walked.
        for (const auto& [id, entry] : Session().Logs())
            if (!newest || entry->Id() > newest->Id())
                newest = entry;
        return newest;
    }

    /// Every battle cell with a player shows a figure for that player, and no other cell shows one.
    void ExpectFiguresTrueToTheCells()
    {
        for (int id = 0; id < ColoaCellModel::CellCount; ++id) {
            const Ref<ColoaCellModel> cell = Session().Cells().Get(id);
            const CoLoaBattlePlayer* figure = Screen().Cell(id).Player();
            // Ready cells, where players wait for their sortie, are exempt from the rule.
            if (ColoaCellModel::IsReadyCell(id))
                continue;
            // A cell missing from the model counts as one without a figure. Past this line a
            // figure implies a cell, which is what lets the next check dereference it. A failed
            // ASSERT leaves this helper only; the calling test runs on.
            ASSERT_EQ(figure != nullptr, cell && cell->HasFigure()) << "cell " << id;
            if (figure) {
                EXPECT_EQ(figure->PlayerId, cell->OwnerId()) << "cell " << id;
            }
        }
    }

    // Starts from the home and ends with the registration open over the citadel's state.
    void OpenTheCitadel()
    {
        ui.Tap("castle17");
        WaitForState(GameState::CoLoaCastle);
        ui.WaitFor("ColoaWarRegisterUI");
        ui.Wait(0.3);
    }

    /// Puts a free hero with a kind of soldier, a tactic and every soldier it may lead on the base.
    void FillBase(int base)
    {
        // Base 0 is already shown when the dialog opens, so it needs no tab. Tabs count from 0 and
        // titles from 1: base 1 is tab1 and reads "Base #2". Waiting for the title keeps the hero
        // from being put on the base shown before.
        if (base > 0) {
            ui.Tap(Format("SetupFightingBaseUI/tab{0}", base));
            ui.WaitUntil([&] { return ui.Read("SetupFightingBaseUI/baseName") == Format("Base #{0}", base + 1); },
                         "the next base");
        }
        // The hero goes first because the tactics on offer are those the hero knows; the slider
        // comes last and goes to its far end, the full number of soldiers.
        PickUnusedHero();
        TapToOpen("fightingPage/buttonSoldier", "FightingSelectSoldierUI");
        TapToLeave("FightingSelectSoldierUI", "FightingSelectSoldierCell[0]");
        TapToOpen("fightingPage/buttonTactic", "FightingSelectHeroTacticsUI");
        // FirstTactic is evaluated before the tap and searches the open dialog, so the dialog must
        // have been opened by the line above.
        TapToLeave("FightingSelectHeroTacticsUI", FirstTactic());
        ui.Slide("inputSoldiers/slider", 1.f);
    }

    /// The first hero of the list that no base filled so far holds.
    void PickUnusedHero()
    {
        // Tries the first twelve cells in order. The page is asked after each tap whether it now
        // has a hero, since a tap alone doesn't prove that the hero was taken.
        const FightingBasePageUI& page = ui.Find("fightingPage").Get<FightingBasePageUI>();
        for (int cell = 0; cell < 12; ++cell) {
            const std::string path = Format("heroSelectList/HeroSelectCell[{0}]", cell);
            // A hero of another base would leave that base for this one.
            if (!ui.Shows(path) || (ui.Shows(path + "/heroName") && usedHeroes.contains(ui.Read(path + "/heroName"))))
                continue;
            ui.Tap(path);
            // Some taps are answered with a question; it is confirmed and must be gone before the
            // page is looked at.
            if (ui.Shows("MessageUI")) {
                ui.Tap("MessageUI/buttonConfirm");
                ui.WaitUntilGone("MessageUI");
            }
            // Without a hero on the page the loop goes on to the next cell, and nothing is
            // recorded as used.
            if (page.Hero()) {
                usedHeroes.insert(HeroInfo::Get(page.Hero()->Id()).Name);
                return;
            }
        }
        // Unlike a failed ASSERT, an exception also unwinds the callers, so the test ends here
        // instead of confirming a base without a hero.
        throw std::logic_error("no hero is left for this base");
    }

    // Holds names, not ids, because a name is what a list cell shows. It fills up across the bases
    // of one test and starts empty in the next, as GoogleTest builds a new fixture for each.
    std::set<std::string> usedHeroes;

    std::string FirstTactic()
    {
        // Slots are tried in this order and the first filled one wins. A slot that isn't found is
        // skipped before its property is read.
        for (const char* slot : {"cp0", "cp1", "cp2", "cp3", "ml0", "ml1", "ml2", "ml3"})
            if (const Node cell = ui.Find(slot); cell && !cell.Property<bool>("empty"))
                return slot;
        throw std::logic_error("the hero knows no tactic");
    }

    void Shot(std::string_view name) { ui.ShotWhenStill(Format("siege/{0}", name)); }
};

TEST_F(SiegeJourney, FromTheCitadelAGuildRegistersAndEntersTheSiege)
{
    EnterHome();
    ui.Tap("castle17");
    WaitForState(GameState::CoLoaCastle);
    ui.WaitFor("ColoaWarRegisterUI");
    ui.Wait(0.5);
    Shot("registration");
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/ownerName"), "《Iron Keep》");
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/ownerPower"), "4,200,000");
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/ownerStrong"), "1,500");
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/warMatchTime"), "20:30");
    EXPECT_EQ(ui.FindAll("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell").size(), 2u);
    EXPECT_EQ(ui.Read("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell[0]/guildName"), "《Ember Crown》");
    // The siege is already running here, yet Register shows, because the player's guild isn't
    // registered.
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI/objBtnRegister"));
    EXPECT_FALSE(ui.Shows("ColoaWarRegisterUI/objBtnPlay")) << "a guild that takes no part never plays";

    ui.Tap("ColoaWarRegisterUI/objBtnRegister");
    EXPECT_EQ(LastSent(Command::CoLoaRegister, 1), std::vector<int>{SessionId});
    // The third row comes with a push from the server, not with the tap, so the buttons are
    // checked only after it has arrived.
    ui.WaitUntil([&] { return ui.FindAll("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell").size() == 3; },
                 "the registration's push");
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI/objBtnPlay"));
    EXPECT_FALSE(ui.Shows("ColoaWarRegisterUI/objBtnRegister")) << "the siege has begun";

    TapToOpen("ColoaWarRegisterUI/buttonHelp", "CoLoaWarHelpUI");
    TapToLeave("CoLoaWarHelpUI");

    ui.Tap("ColoaWarRegisterUI/objBtnPlay");
    WaitForState(GameState::CoLoaWar);
    ui.WaitFor(Battle);
    // Field 1 names the session and field 0 the version already held; on a first entry nothing is
    // held, hence 0.
    EXPECT_EQ(server.Received(Command::CoLoaMap).back().getInt(1), SessionId);
    EXPECT_EQ(server.Received(Command::CoLoaMap).back().getInt(0), 0) << "a full map";

    // Leaving the map returns to the registration under it, and leaving that to the home.
    ui.Tap(Format("{0}/buttonClose", Battle));
    WaitForState(GameState::CoLoaCastle);
    // 4 is the map's listening and 5, further down, the registration's. Each is checked straight
    // after its screen is left, because the helper sees the last request only.
    EXPECT_EQ(StoppedListening(), 4);
    TapToLeave("ColoaWarRegisterUI");
    WaitForState(GameState::Home);
    EXPECT_EQ(StoppedListening(), 5);
}

TEST_F(SiegeJourney, FromTheCitadelAFullForceIsSetAndItsBadgeGoes)
{
    EnterHome();
    OpenTheCitadel();
    const std::string badge = "ColoaWarRegisterUI/objNotifyForce";
    EXPECT_TRUE(ui.Shows(badge)) << "no siege force yet";

    const int bases = Client().BattleData().TroopSize();
    // With a single base the tabs would go untested, and so would the rule that each base gets its
    // own hero.
    ASSERT_GT(bases, 1);
    TapToOpen("ColoaWarRegisterUI/buttonForces", "SetupGuildWarUI");
    TapToOpen("SetupGuildWarUI/base0", "SetupFightingBaseUI");
    // All bases are filled before the one confirmation, so a single request carries the whole
    // force.
    for (int base = 0; base < bases; ++base)
        FillBase(base);
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
    TapToLeave("SetupGuildWarUI", "buttonConfirm");
    const MsgDecode sent = server.Received(Command::CoLoaSetupForce).back();
    // Field n of the request is the array for base n; a hero id above 0 shows that the base was
    // sent with its hero.
    for (int base = 0; base < bases; ++base)
        EXPECT_GT(sent.getArrayInt(base).at(PackTroopParams::HERO_ID), 0) << "base " << base;
    ui.WaitUntil([&] { return !ui.Shows(badge); }, "the badge to go");
    EXPECT_EQ(Client().BattleData().CoLoaData().WarForce().Count(), bases) << "kept as the server took it";

    // The force the server holds is the one that fights: it opens again as it was set.
    TapToOpen("ColoaWarRegisterUI/buttonForces", "SetupGuildWarUI");
    // The one argument fills both places: with three bases the label must read "3/3", each base
    // having its hero.
    EXPECT_EQ(ui.Read("SetupGuildWarUI/heroCount/label"), Format("{0}/{0}", bases));
    TapToLeave("SetupGuildWarUI");
    EXPECT_FALSE(ui.Shows(badge));
}

TEST_F(SiegeJourney, TheEndOfASiegeEnteredFromTheCitadelReturnsToItsRegistrationWithTheReward)
{
    EnterHome();
    OpenTheCitadel();
    ui.Tap("ColoaWarRegisterUI/objBtnRegister");
    ui.WaitUntil([&] { return ui.Shows("ColoaWarRegisterUI/objBtnPlay"); }, "the registration's push");
    ui.Tap("ColoaWarRegisterUI/objBtnPlay");
    WaitForState(GameState::CoLoaWar);
    ui.WaitFor(Battle);

    // Half an hour carries the clock past the siege's end, while the map is still open over the
    // registration.
    ui.Skip(30 * 60);
    WaitForState(GameState::CoLoaCastle);
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    EXPECT_FALSE(ui.Shows(Battle));
    EXPECT_EQ(StoppedListening(), 4);
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // The registration was under the reward all along; it has to be left as well before the home
    // returns.
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI"));
    TapToLeave("ColoaWarRegisterUI");
    WaitForState(GameState::Home);
}

TEST_F(SiegeJourney, RegistrationShowsPlayFromFiveMinutesBeforeTheStart)
{
    EnterHome();
    // 330 seconds ahead puts the five-minute mark 30 seconds away, so the registration can be seen
    // first without Play and then with it.
    const int64_t start = Client().ServerNow() + 330;
    Edit([start](sandbox::Role& role) {
        role.Siege.StartAt = start;
        // Registers the player's guild directly in the sandbox, before the screen opens, so no tap
        // on Register is needed.
        role.Siege.Registered.push_back({role.GuildId, 2, "Lantern Watch", 1, 1, 0});
    });
    ui.Tap("castle17");
    ui.WaitFor("ColoaWarRegisterUI");
    ui.Wait(0.2);
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI/objBtnRegister"))
        << "a guild that takes part sees Register until the start";
    EXPECT_FALSE(ui.Shows("ColoaWarRegisterUI/objBtnPlay"));
    // Reads the clock again because opening the screen took time: if 2 of the 30 seconds have
    // gone, 28 are skipped.
    ui.Skip(static_cast<double>(start - 300 - Client().ServerNow()));
    // The clock counts whole seconds, so a little more than one second makes sure the mark has
    // been passed.
    ui.Wait(1.1);
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI/objBtnPlay")) << "five minutes before the start";
    EXPECT_TRUE(ui.Shows("ColoaWarRegisterUI/objBtnRegister"));
}

TEST_F(SiegeJourney, StepsPlayOutAsWalksFightsAndBlowsToTheCastle)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    Shot("battle");
    EXPECT_EQ(ui.Read(Format("{0}/defHP", Battle)), "100,000");
    EXPECT_EQ(ui.Read(Format("{0}/battlePoints", Battle)), "120/300");
    EXPECT_EQ(ui.Read(Format("{0}/battleStrength", Battle)), "1,000/1,000");
    EXPECT_EQ(ui.Read(Format("{0}/_1stGuildPoints", Battle)), "1,200");
    EXPECT_EQ(Screen().PlayMoveStep(), 1);
    // Checked before any step has been played, so the map as first drawn is covered apart from the
    // replays.
    ExpectFiguresTrueToTheCells();

    for (int step = 0; step < 4; ++step)
        NextStep();
    ExpectFiguresTrueToTheCells();
    // How much health the castle has left depends on how the steps went, so the expected text
    // comes from the model instead of a fixed number.
    EXPECT_EQ(ui.Read(Format("{0}/defHP", Battle)), StringHelper::FormatNumberDecimal(Session().HealOfCastle()));

    // A lost step is drawn as it stands, without replay, and makes no new figure.
    const int made = Screen().FiguresMade();
    // Makes the server skip numbers, so the client sees its step rise by more than one, for
    // instance from 5 to 8 or beyond, and can't replay what lay between.
    Edit([](sandbox::Role& role) { role.Siege.Step += 3; });
    NextStep();
    EXPECT_FALSE(Screen().IsReplaying() && Screen().PlayMoveStep() == 0);
    ExpectFiguresTrueToTheCells();
    EXPECT_LE(Screen().FiguresMade(), made + 2) << "only a newcomer's figure may be new";
}

TEST_F(SiegeJourney, AFigureThatReachesTheCastleStrikesItAndTheEndReturnsHomeWithTheReward)
{
    EnterHome();
    // An attacker two cells short of the castle: it walks on, then scores.
    Edit([](sandbox::Role& role) {
        // Set before the siege is entered, so the first map fetched already has the figure on cell
        // 15 and its next move from 15 to 16.
        role.Siege.Cells[15] = {2, 1, 5090, "Vane"};
        role.Siege.NextMoves.erase(12);
        role.Siege.NextMoves[15] = {15, 16, 6};
    });
    EnterSiegeFromTheTimer();
    // Confirms that the edit reached the screen; otherwise the wait below would run out without
    // showing why.
    ASSERT_NE(Screen().Cell(15).Player(), nullptr);
    const std::string lostHp = Format("{0}/CoLoaCastleLostHpEffect", Battle);
    ui.WaitUntil([&] { return ui.Shows(lostHp); }, "the blow to the castle", 20);
    EXPECT_EQ(ui.Read(lostHp + "/hp"), "-500");
    // The blow shows during the replay, so the castle's health is read only after it ends: 100,000
    // less 500 makes 99,500.
    ui.WaitUntil([&] { return !Screen().IsReplaying(); }, "the step played");
    EXPECT_EQ(ui.Read(Format("{0}/defHP", Battle)), "99,500");

    // The siege's end closes the field and shows its reward over the home.
    ui.Skip(30 * 60);
    WaitForState(GameState::Home);
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    EXPECT_FALSE(ui.Shows(Battle));
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
}

TEST_F(SiegeJourney, ASortieAndARebirthSendWhatTheDialogShows)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    // Cell 0 is the ready cell of the player's own side, and the request below names that cell.
    TapToOpen(Format("{0}/CoLoaBattleCell[0]", Battle), "CoLoaWarPlayerReadyUI");
    EXPECT_EQ(LastSent(Command::CoLoaListDuPhong, 1), std::vector<int>{0});
    EXPECT_EQ(ui.Read("CoLoaWarPlayerReadyUI/numOfPlayers"), "Waiting here: 3");
    EXPECT_TRUE(ui.Shows("CoLoaWarPlayerReadyUI/objBtnGo"));
    EXPECT_FALSE(ui.Shows("CoLoaWarPlayerReadyUI/btnRebornCash"));
    Shot("sortie");
    TapToLeave("CoLoaWarPlayerReadyUI", "objBtnGo");
    // The values are the cell, whether the rebirth is paid for, and the diamonds. A plain sortie
    // sends 0, 0, 0; the paid rebirth further down sends 0, 1, 14.
    EXPECT_EQ(LastSent(Command::CoLoaXuatChien, 3), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(Client().BattleData().CoLoaData().Position(), 1);

    // Killed a minute after the start, and waiting: 160,000 gold or 14 diamonds.
    Edit([](sandbox::Role& role) {
        // Takes the player off the map, dead, with 40 seconds of waiting left, and clears the
        // entry that the sortie above had pending. While the wait runs, the dialog offers the paid
        // rebirth in place of the sortie.
        role.CoLoa.Position = -1;
        role.CoLoa.DiedAt = role.Siege.StartAt + 60;
        role.CoLoa.LockTo = role.SettledAt + 40;
        role.Siege.PendingEntry = -1;
    });
    TapToOpen(Format("{0}/CoLoaBattleCell[0]", Battle), "CoLoaWarPlayerReadyUI");
    EXPECT_FALSE(ui.Shows("CoLoaWarPlayerReadyUI/objBtnGo"));
    EXPECT_EQ(ui.Read("CoLoaWarPlayerReadyUI/CostRow/costAmount"), "160,000");
    EXPECT_EQ(ui.Read("CoLoaWarPlayerReadyUI/timerRebornCost"), "14");
    Shot("reborn");
    // Read before paying, so the check below can prove that the price shown, the price sent and
    // the price charged are the same 14.
    const int64_t cash = Client().GameModel().Cash();
    ui.Tap("CoLoaWarPlayerReadyUI/btnRebornCash");
    ConfirmSpending();
    ui.WaitUntilGone("CoLoaWarPlayerReadyUI");
    EXPECT_EQ(LastSent(Command::CoLoaXuatChien, 3), (std::vector<int>{0, 1, 14}));
    EXPECT_EQ(Client().GameModel().Cash(), cash - 14);

    // The other side's ready cell takes no sortie.
    const size_t asked = server.Received(Command::CoLoaListDuPhong).size();
    ui.Tap(Format("{0}/CoLoaBattleCell[18]", Battle));
    // Leaves time for a request to go out; without it the unchanged count would prove nothing.
    ui.Wait(0.3);
    EXPECT_EQ(server.Received(Command::CoLoaListDuPhong).size(), asked);
}

TEST_F(SiegeJourney, WarItemsAreUsedAtOnceOrCastOnAMarkedFigure)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    ui.Tap(Format("{0}/btnCoVu", Battle));
    ui.Wait(0.3);
    // Item 86 needs no target: the tap sends it at once, with an empty list of players.
    EXPECT_EQ(LastSent(Command::CoLoaUseItem, 1), std::vector<int>{86});
    EXPECT_TRUE(server.Received(Command::CoLoaUseItem).back().getArrayInt(1).empty());

    EXPECT_FALSE(ui.Takes(Format("{0}/btnNhanSam", Battle))) << "none owned";

    // Item 84 marks the enemies; a tap on one casts it on that player.
    Edit([](sandbox::Role& role) { role.CoLoa.DelayItems[84] = static_cast<int>(role.SettledAt); });
    ui.Tap(Format("{0}/objItemXaTien", Battle));
    ui.Wait(0.2);
    ASSERT_EQ(Screen().SelectedItemId(), 84);
    int target = -1;
    // Stops at the first enemy figure. The figure is tested before the cell is dereferenced,
    // because the model may have no entry for an empty cell.
    for (int id = 0; id < ColoaCellModel::CellCount && target < 0; ++id)
        if (const auto* figure = Screen().Cell(id).Player();
            figure && Session().Cells().Get(id)->Owner() == CoLoaSide::Defender)
            target = id;
    // -1 would mean that no enemy stands on the map, and the cell lookup below needs a real id.
    ASSERT_GE(target, 0);
    // Copied now, because a step may move the figure away between the tap and the check of what
    // was sent.
    const int playerId = Screen().Cell(target).Player()->PlayerId;
    ui.TapAt(Screen().Cell(target).Player()->GetNode().ScreenRect().Center());
    ui.Wait(0.3);
    EXPECT_EQ(LastSent(Command::CoLoaUseItem, 1), std::vector<int>{84});
    EXPECT_EQ(server.Received(Command::CoLoaUseItem).back().getArrayInt(1), std::vector<int>{playerId});
    EXPECT_EQ(Screen().SelectedItemId(), 84) << "the selection stays";
    EXPECT_EQ(Screen().ArrowsAt(target), 1) << "the arrow flies at the aimed enemy";
    Shot("items");
    ui.WaitUntil([&] { return Screen().ArrowsAt(target) == 0; }, "the arrow to land");

    // Tapping a plain item while one is chosen only drops the choice.
    const size_t used = server.Received(Command::CoLoaUseItem).size();
    ui.Tap(Format("{0}/btnCoVu", Battle));
    ui.Wait(0.2);
    EXPECT_EQ(Screen().SelectedItemId(), 0);
    EXPECT_EQ(server.Received(Command::CoLoaUseItem).size(), used);
}

TEST_F(SiegeJourney, AShieldedAllyWearsItsAuraUntilItEndsAndAClosedWindowSaysWhenItOpens)
{
    EnterHome();
    Edit([](sandbox::Role& role) {
        // Item 84 opens ten minutes from now and item 85 at once, so one test sees both a closed
        // window and an open one.
        role.CoLoa.DelayItems[84] = static_cast<int>(role.SettledAt + 600);
        role.CoLoa.DelayItems[85] = static_cast<int>(role.SettledAt);
    });
    EnterSiegeFromTheTimer();
    ui.Tap(Format("{0}/objItemXaTien", Battle));
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(Screen().SelectedItemId(), 0) << "nothing is chosen outside the window";

    ui.Tap(Format("{0}/objItemBaoHo", Battle));
    ui.Wait(0.2);
    ASSERT_EQ(Screen().SelectedItemId(), 85);
    int ally = -1;
    // The player's side attacks, so an ally is the first figure on a cell that the attackers own.
    for (int id = 0; id < ColoaCellModel::CellCount && ally < 0; ++id)
        if (Screen().Cell(id).Player() && Session().Cells().Get(id)->Owner() == CoLoaSide::Attacker)
            ally = id;
    ASSERT_GE(ally, 0);
    const int playerId = Screen().Cell(ally).Player()->PlayerId;
    ui.TapAt(Screen().Cell(ally).Player()->GetNode().ScreenRect().Center());
    ui.Wait(0.3);
    EXPECT_EQ(LastSent(Command::CoLoaUseItem, 1), std::vector<int>{85});
    EXPECT_EQ(server.Received(Command::CoLoaUseItem).back().getArrayInt(1), std::vector<int>{playerId});
    // The aura isn't expected from the cast itself; it comes with the server's next step.
    NextStep();
    EXPECT_EQ(Screen().AurasShown(), 1) << "the step brought the shield";

    // Eight steps of five seconds make 40, enough to outlast a shield of 30 seconds; the loop ends
    // as soon as the aura is gone.
    for (int step = 0; step < 8 && Screen().AurasShown() > 0; ++step)
        NextStep();
    EXPECT_EQ(Screen().AurasShown(), 0) << "the shield lasts 30 seconds";
}

TEST_F(SiegeJourney, TheForceIsSetUpOffTheMapAndKeptAsTheServerHoldsIt)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    // A position of 3 is on the map and -1, set below, is off it. The first tap must bring a
    // message and send nothing, the second must open the dialog.
    Edit([](sandbox::Role& role) { role.CoLoa.Position = 3; });
    TapToOpen(Format("{0}/objBtnSetupTeamAtk", Battle), "MessageUI");
    EXPECT_TRUE(server.Received(Command::CoLoaSetupCombatForce).empty()) << "not while on the map";
    TapToLeave("MessageUI", "buttonConfirm");

    Edit([](sandbox::Role& role) { role.CoLoa.Position = -1; });
    TapToOpen(Format("{0}/objBtnSetupTeamAtk", Battle), "SetupFightingBaseUI");
    // Taken before the refused request; an unchanged version afterwards shows that the client
    // didn't store what the server turned down.
    const int version = Client().BattleData().CoLoaData().WarForce().Version();
    server.RefuseNext(1, "Not now.");
    ui.Tap("SetupFightingBaseUI/buttonConfirm");
    ui.WaitFor("MessageUI");
    TapToLeave("MessageUI", "buttonConfirm");
    EXPECT_EQ(server.Received(Command::CoLoaSetupCombatForce).size(), 1u);
    EXPECT_EQ(Client().BattleData().CoLoaData().WarForce().Version(), version) << "a refused force is not kept";
    EXPECT_TRUE(ui.Shows("SetupFightingBaseUI"));
    // The refusal has been used up and the dialog is still open, so confirming again goes through
    // and closes it.
    TapToLeave("SetupFightingBaseUI", "buttonConfirm");
}

TEST_F(SiegeJourney, TheSiegeShopSellsTheSiegesOwnItemsForMeritOrDiamonds)
{
    constexpr const char* Shop = "CoLoaWarShopUI";
    EnterHome();
    EnterSiegeFromTheTimer();
    // Kept as a reference and read again after each purchase, so it follows the model as the
    // replies change it.
    const TDCModel& own = Client().BattleData().CoLoaData();
    const int held = own.Items().Get(84);
    TapToOpen(Format("{0}/buttonShop", Battle), Shop);
    Shot("shop");
    EXPECT_EQ(ui.Read(Format("{0}/point/label", Shop)), "120") << "the siege's merit";
    EXPECT_EQ(ui.Read(Format("{0}/good1/itemName", Shop)), "Siege Volley");
    EXPECT_EQ(ui.Read(Format("{0}/good1/cost/amount", Shop)), "60");

    TapToOpen(Format("{0}/good1/buttonBuy", Shop), "BuyShopItemUI");
    ui.Tap("BuyShopItemUI/buttonBuy");
    ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
    TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    // The last value is the price in diamonds, 0 for a purchase with merit. The merit shown falls
    // from 120 to 60, and the next piece costs 120.
    EXPECT_EQ(LastSent(Command::CoLoaBuyItem, 3), (std::vector{5, 1, 0}));
    EXPECT_EQ(own.Items().Get(84), held + 1) << "held for the siege";
    EXPECT_EQ(ui.Read(Format("{0}/point/label", Shop)), "60");
    EXPECT_EQ(ui.Read(Format("{0}/good1/cost/amount", Shop)), "120") << "the next step of the ladder";

    // Diamonds climb their own ladder, apart from the limit.
    Edit([](sandbox::Role& role) { role.Stock[ResourceType::Cash] = 500; });
    // Two purchases are needed to see the diamond price climb: the last request must carry 20, the
    // second step, and the count kept for diamonds must be 2.
    for (int bought = 0; bought < 2; ++bought) {
        TapToOpen(Format("{0}/good4/buttonCash", Shop), "BuyShopItemUI");
        ui.Tap("BuyShopItemUI/buttonBuy");
        ConfirmSpending();
        ui.WaitFor("GiftCodeRewardsUI/buttonConfirm");
        TapToLeave("GiftCodeRewardsUI", "buttonConfirm");
    }
    EXPECT_EQ(LastSent(Command::CoLoaBuyItem, 3), (std::vector{8, 1, 20}));
    EXPECT_EQ(own.CashBoughtItems().Get(8), 2);
    TapToLeave(Shop);
}

TEST_F(SiegeJourney, AFightOfOtherPlayersInTheLogOpensItsReportAndReplay)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    // The log lists the newest first.
    const Ref<LMCLog> newest = NewestFightLogged();
    ASSERT_TRUE(newest) << "no fight was logged";
    // A fight has one script for each side. If the attacker isn't of the player's guild, the
    // player's side defended, and the defender's script is the one expected in the request.
    const bool defenders = newest->AtkGuild() != Screen().TeamId();
    const int scriptId = defenders ? newest->DefScriptId() : newest->AtkSriptId();
    ASSERT_GT(scriptId, 0) << "a logged fight has its script";

    TapToOpen(Format("{0}/buttonLog", Battle), "GuildWarLogsUI");
    ui.WaitFor("GuildWarLogsUI/GuildWarLogRow");
    TapToOpen("GuildWarLogsUI/GuildWarLogRow[0]/objReport", "BattleReportUI");
    EXPECT_EQ(LastSent(Command::CoLoaPullScript, 2), (std::vector{scriptId, SessionId}));
    EXPECT_FALSE(ui.Shows("MessageUI")) << "the server knew the fight";
    // Joined because either fighter may stand on the left; the checks then hold whichever way the
    // report is laid out.
    const std::string names =
        ui.Read("BattleReportUI/leftPlayer/leftName") + " " + ui.Read("BattleReportUI/rightPlayer/leftName");
    EXPECT_THAT(names, testing::HasSubstr(newest->AtkName()));
    EXPECT_THAT(names, testing::HasSubstr(newest->DefName()));
    TapToLeave("BattleReportUI");

    // Opens the same fight a second time, as a replay, to show that the script fetched for the
    // report is used again without another request.
    ui.Tap("GuildWarLogsUI/GuildWarLogRow[0]/objReplay");
    ui.WaitFor("BattleUI");
    EXPECT_EQ(server.Received(Command::CoLoaPullScript).size(), 1u) << "the script is kept";
    ui.Tap("BattleUI/buttonSkip");
    ui.WaitFor("BattleRewardUI/buttonExit");
    ui.Tap("BattleRewardUI/buttonExit");
    ui.WaitUntilGone("BattleUI", 10);
    ui.WaitFor("GuildWarLogsUI");
}

TEST_F(SiegeJourney, TheLogLineTheBannerAndTheChatPreviewFollowTheSiege)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    const Ref<LMCLog> newest = NewestFightLogged();
    ASSERT_TRUE(newest) << "no fight was logged";
    EXPECT_TRUE(ui.Shows(Format("{0}/logGroup", Battle)));
    const std::string line = ui.Read(Format("{0}/battleLog/text", Battle));
    EXPECT_THAT(line, testing::HasSubstr(newest->AtkName())) << "the newest fight";
    EXPECT_THAT(line, testing::HasSubstr(newest->DefName()));

    // Notices take the banner one after the other.
    const GuildBattleNotifyMsg& banner = ui.Find(Format("{0}/notifyMsg", Battle)).Get<GuildBattleNotifyMsg>();
    // Both notices are pushed at once, so the second has to wait its turn while the first is on
    // the banner.
    for (const char* notice : {"The east gate holds.", "Iron Keep calls its reserves."})
        server.Push(Command::CoLoaNotice, FBEncode().addString(0, notice));
    ui.WaitUntil([&] { return banner.CurrentNotifyMsg() == "The east gate holds."; }, "the first notice", 15);
    // The banner can already name its message before the text is on screen, so the text is waited
    // for before it is read.
    ui.WaitFor(Format("{0}/notifyMsg/messageNofity", Battle));
    EXPECT_EQ(ui.Read(Format("{0}/notifyMsg/messageNofity", Battle)), "The east gate holds.");
    // The limit is twice that of the first notice, since the first has to finish before the second
    // can begin.
    ui.WaitUntil([&] { return banner.CurrentNotifyMsg() == "Iron Keep calls its reserves."; }, "the second notice", 30);
    ui.WaitFor(Format("{0}/notifyMsg/messageNofity", Battle));
    EXPECT_EQ(ui.Read(Format("{0}/notifyMsg/messageNofity", Battle)), "Iron Keep calls its reserves.");
    Shot("banner");

    // The newest chat line of any channel shows under the field.
    server.Chat().Push(ChatCommand::World, FBEncode().addLong(0, 0).addObject(1, FBEncode()
                                                                                     .addLong(0, Client().ServerNow())
                                                                                     .addString(1, "u1")
                                                                                     .addString(2, "Tamsin")
                                                                                     .addInt(3, 1)
                                                                                     .addString(4, "Hold the pass.")));
    // Searches for part of the line, because the preview shows the sender's name along with the
    // words.
    ui.WaitUntil([&] { return ui.Read(Format("{0}/latestChat", Battle)).find("Hold the pass.") != std::string::npos; },
                 "the chat line");
    EXPECT_THAT(ui.Read(Format("{0}/latestChat", Battle)), testing::HasSubstr("Tamsin"));
}

TEST_F(SiegeJourney, ADroppedLinkRefetchesTheFieldFromItsVersion)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    NextStep();
    // Copied before the link drops, as the refetch may move the version on and the request must
    // name the one held before it.
    const int held = Session().DataVersion();
    const size_t fetches = server.Received(Command::CoLoaMap).size();
    server.DropLinks();
    ui.WaitFor("MessageUI");
    ui.Tap("MessageUI/buttonConfirm");
    ui.WaitUntil([&] { return server.Received(Command::CoLoaMap).size() > fetches; }, "the refetch", 30);
    // A second, unwanted fetch would need a moment to arrive; the count below is taken after that
    // moment.
    ui.Wait(1);
    const std::vector<MsgDecode> fetched = server.Received(Command::CoLoaMap);
    EXPECT_EQ(fetched.back().getInt(0), held) << "it asks for the changes since then";
    // A version of 0 asks for the full map, so with 0 the check above would pass without showing
    // that only changes were asked for.
    EXPECT_NE(held, 0);
    EXPECT_EQ(fetched.back().getInt(1), SessionId);
    EXPECT_EQ(fetched.size(), fetches + 1) << "once for one reconnection";
    EXPECT_TRUE(ui.Shows(Battle));
}

TEST_F(SiegeJourney, TheRankingOpensOnTheGuildsThatTheScreenPulled)
{
    EnterHome();
    EnterSiegeFromTheTimer();
    TapToOpen(Format("{0}/buttonRank", Battle), "CoLoaWarRankUI");
    // The values are the session, the list and the version held of that list. List 10 is the
    // guilds and 11 the attackers.
    EXPECT_EQ(LastSent(Command::CoLoaPullTop, 3), (std::vector<int>{SessionId, 10, 0}));
    EXPECT_EQ(server.Received(Command::CoLoaPullTop).size(), 1u) << "no second pull on opening";
    EXPECT_EQ(ui.Read("CoLoaWarRankUI/GuildRow[0]/guildName"), "《Ember Crown》");
    Shot("ranking");

    // The attackers' tab pulls its own list, the player's row lit; back on the guilds, the version held goes back.
    ui.Tap("CoLoaWarRankUI/toggleTopMemberAtk");
    ui.Wait(0.5);
    // Version 0 again: each list has its own version, and nothing of this one is held yet.
    EXPECT_EQ(LastSent(Command::CoLoaPullTop, 3), (std::vector<int>{SessionId, 11, 0}));
    EXPECT_EQ(ui.Read("CoLoaWarRankUI/GuildWarTopRow[1]/memberName"),
              Format("{0}\n({1})", RoleName, Client().IndexModel().UserId()));
    EXPECT_TRUE(ui.Shows("CoLoaWarRankUI/GuildWarTopRow[1]/objBgMyRow"));
    EXPECT_FALSE(ui.Shows("CoLoaWarRankUI/GuildWarTopRow[0]/objBgMyRow"));
    Shot("ranking-attackers");
    ui.Tap("CoLoaWarRankUI/toggleTopGuild");
    ui.Wait(0.5);
    // The guilds came with version 3, and it is sent back on return, so the server can answer
    // without rows.
    EXPECT_EQ(LastSent(Command::CoLoaPullTop, 3), (std::vector<int>{SessionId, 10, 3}));
    EXPECT_EQ(ui.Read("CoLoaWarRankUI/GuildRow[0]/guildName"), "《Ember Crown》") << "a reply without rows keeps them";
    TapToLeave("CoLoaWarRankUI");
}

} // namespace
} // namespace velmor
