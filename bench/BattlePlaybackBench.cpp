/*
 * Measures the battle reports and the replay: the first opening of each screen, scrolling a long
 * report list, and replay frames in which both sides change troops. The openings and the swap
 * first pull the script of a stored attack through StoredAttack, and the openings are timed by the
 * TimeToShow defined here, not by the one in AtHome. Setting up, waiting and a first drawing come
 * before each measured loop, so that their cost stays out of it.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "engine/Widgets.h"
#include "features/battle/playback/BattlePlayer.h"
#include "features/battle/playback/BattleReportUI.h"
#include "features/battle/playback/BattleUI.h"
#include "features/battle/playback/FightingReportsUI.h"
#include "features/battle/playback/OpenBattleReport.h"
#include "features/battle/scout/OpenScoutReport.h"
#include "features/battle/scout/ScoutEnemyReportUI.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/fight/FightingScript.h"
#include "ui_common/GameUI.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// The stored attack on the player: two troops of its own against four.
Ref<FightingScript> StoredAttack(AtHome& home)
{
    // Filled by the callback below, which holds a reference to this local, so the function must
    // not return before the wait has seen it set.
    Ref<FightingScript> script;
    for (const auto& [id, report] : home.Client().BattleData().CombatReports()) {
        // The first report that answers true is enough: the loop stops there, since the callers
        // need a single script.
        if (report->IsRevenged()) {
            home.Flow().NET_PullFightingScript(
                id, report->AttackerId(),
                GameUI::Instance().Owned([&script](Ref<FightingScript> pulled) { script = pulled; }));
            break;
        }
    }
    home.ui.WaitUntil([&] { return static_cast<bool>(script); }, "the script");
    return script;
}

/// From the call to the first drawing of the screen, in seconds of real time.
double TimeToShow(AtHome& home, const std::function<void()>& open, std::string_view shown)
{
    constexpr int MostFrames = 300;
    double seconds = 0;
    auto start = Clock::now();
    open();
    // A screen that shows right after open() takes no step at all. The searches by Shows fall
    // inside the measured time here, unlike in AtHome::TimeToShow.
    for (int frame = 0; !home.ui.Shows(shown); ++frame) {
        home.ui.Step();
        if (frame == MostFrames)
            throw std::runtime_error(Format("{0} never showed", shown));
    }
    seconds += SecondsSince(start);
    start = Clock::now();
    home.ui.Render();
    return seconds + SecondsSince(start);
}

// One screen to open: Shown is the node whose appearance ends the wait, and Open is handed the
// pulled script whether it uses it or not.
struct Opening {
    const char* Name;
    const char* Shown;
    std::function<void(AtHome&, Ref<FightingScript>)> Open;
};

const Opening Openings[] = {
    {"FightingReportsUI", "FightingReportsUI/table", [](AtHome&, Ref<FightingScript>) { OpenFightingReports(); }},
    {"BattleReportUI", "BattleReportUI/scriptDetail",
     [](AtHome&, Ref<FightingScript> script) { OpenBattleReport(true, script, true, {}, {}); }},
    {"ScoutEnemyReportUI", "ScoutEnemyReportUI/result",
     [](AtHome& home, Ref<FightingScript>) {
         for (const auto& [id, report] : home.Client().BattleData().ScoutReports()) {
             if (report->IsMyScout())
                 OpenScoutReport(report);
         }
     }},
    {"BattleUI", "BattleUI/battleLog",
     [](AtHome&, Ref<FightingScript> script) {
         GameUI::Instance().ShowUIOnTop<BattleUI>("UI/BattleUI", true).Setup(true, script, true, {}, {});
     }},
};

// Compiling and creating the layout, filling it, and the frames until it shows, then one drawing. Target: 50 ms.
void FirstBattleOpening(benchmark::State& state, const Opening& opening)
{
    AtHome home;
    // Pulled before the timed loop, so that asking the sandbox for the script does not count as
    // part of the opening.
    const Ref<FightingScript> script = StoredAttack(home);
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state)
        state.SetIterationTime(TimeToShow(
            home, [&] { opening.Open(home, script); }, opening.Shown));
}

const bool registered = [] {
    // The text from Format lives until the end of the whole statement, long enough for the library
    // to copy the name.
    for (const Opening& opening : Openings)
        benchmark::RegisterBenchmark(Format("FirstOpening/{0}", opening.Name).c_str(), FirstBattleOpening, opening)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

/// One frame of scrolling the report list, drawn. The cost must not grow with the number of reports.
void ScrollReports(benchmark::State& state)
{
    AtHome home;
    std::vector<FBEncode> reports;
    for (int id = 1; id <= state.range(0); ++id) {
        // The map key and field 0 carry the same number: for id 2 both are 1002, field 2 is
        // "Raider 2" and field 3 is true, as for every even id. Field 5 holds the player's own
        // user id.
        reports.push_back(MapElement(1000 + id)
                              .addInt(0, 1000 + id)
                              .addString(1, "80001")
                              .addString(2, Format("Raider {0}", id))
                              .addBoolean(3, id % 2 == 0)
                              .addLong(4, 1'700'000'000 + id)
                              .addString(5, home.Client().IndexModel().UserId())
                              .addString(6, "Aldric")
                              .addInt(7, 1));
    }
    // The reports go into the client's model as a sync message, and this has to come before the
    // window is opened on them.
    home.Client().NetSync(MsgDecode(SyncElement(ClientModel::PROP_BATTLE).addArrayObject(5, reports)));
    OpenFightingReports();
    const TableView table(home.ui.WaitFor("FightingReportsUI/table"));
    home.ui.Wait(1);
    home.ui.Render();

    ScrollFrameByFrame(state, table, home.ui);
}

BENCHMARK(ScrollReports)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// A frame of the playback in which both sides swap their troop in front while a banner plays over the field.
void SwapUnderABanner(benchmark::State& state)
{
    AtHome home;
    const Ref<FightingScript> script = StoredAttack(home);
    BattleUI& battle = GameUI::Instance().ShowUIOnTop<BattleUI>("UI/BattleUI", true);
    battle.Setup(true, script, true, {}, {});
    // StopAllRoutines can stop only what has started, so the replay must be running first; a
    // routine begun later would move the sides alongside the bench.
    home.ui.WaitUntil([&] { return battle.IsRunning(); }, "the replay");
    // The bench drives the sides itself.
    battle.StopAllRoutines();
    BattlePlayer& left = home.ui.Find("BattleUI/leftPlayer").Get<BattlePlayer>();
    BattlePlayer& right = home.ui.Find("BattleUI/rightPlayer").Get<BattlePlayer>();
    home.ui.Render();

    for (auto _ : state) {
        state.PauseTiming();
        // New swaps begin only once neither side is still waiting for its next troop. Until then
        // each iteration measures one more frame of the swap under way, so the result is an
        // average over its frames.
        if (!left.WaitingNextHeroEnterBattle && !right.WaitingNextHeroEnterBattle) {
            // Back to the first troops, so that there is always someone to come forward.
            left.Setup(script->AttakerInfo(), script->AtkHeroes(), script->AtkForces(), -1, {}, {});
            right.Setup(script->DefenderInfo(), script->DefHeroes(), script->DefForces(), -1, {}, {});
            // The next troop is counted from ActiveTroopId, so both Setup calls must have reset
            // the sides by now.
            left.StartRoutine(left.NextHeroEnterBattle(left.ActiveTroopId() + 1));
            right.StartRoutine(right.NextHeroEnterBattle(right.ActiveTroopId() + 1));
            left.PlayHeroEffect({}, "Hold the line!");
        }
        state.ResumeTiming();
        home.ui.Step();
        home.ui.Render();
    }
}

BENCHMARK(SwapUnderABanner)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
