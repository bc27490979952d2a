/*
 * Times the first opening of the fighting screens and the reopening of the defence dialog. Prepare
 * walks the untimed taps that lead to a control, then AtHome::TimeToShow taps it and measures
 * until the result is drawn. Each first opening gets its own AtHome and a single iteration, since
 * a second showing would no longer be a first one.
 */
#include "AtHome.h"
#include "app/states/GameState.h"
#include "ui_common/dialogs/DialogController.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmor {
namespace {

const std::vector<ScreenOpening> Openings = {
    {"FightingUI", {}, "HomeUI/buttonFighting", "FightingUI/FightingOpponentCell[0]"},
    {"FindOpponentUI", {"HomeUI/buttonFighting"}, "FightingUI/buttonSearch", "FindOpponentUI/inputUserId"},
    {"OpponentInfoUI", {"HomeUI/buttonFighting"}, "FightingOpponentCell[0]/buttonOpponent", "OpponentInfoUI/objBtnAtk"},
    {"SetupDefenseUI", {"HomeUI/buttonFighting"}, "FightingUI/buttonDefense", "SetupDefenseUI/base0"},
    {"SetupFightingBaseUI",
     {"HomeUI/buttonFighting", "FightingUI/buttonDefense"},
     "SetupDefenseUI/base2",
     "SetupFightingBaseUI/inputSoldiers"},
};

void Prepare(AtHome& home, const ScreenOpening& opening)
{
    for (const std::string& step : opening.Way) {
        home.ui.Tap(step);
        // This tap changes the game state, and the next control to tap belongs to the state that
        // follows.
        if (step == "HomeUI/buttonFighting")
            home.WaitForState(GameState::Fighting);
        home.ui.Wait(1);
    }
    home.ui.Render();
}

// Compiling, creating and filling the layout, the frames until it shows, then one drawing. Target: 50 ms.
void FirstBattleOpening(benchmark::State& state, const ScreenOpening& opening)
{
    AtHome home;
    Prepare(home, opening);
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow(opening.Control, opening.Shown);
        Report(state, showing);
    }
}

// The defence and attack dialogs keep their instance: a second opening takes it from the cache. Target: 16 ms.
void ReopenDefence(benchmark::State& state)
{
    AtHome home;
    // Prepare reads only the way, so the other fields can stay blank.
    Prepare(home, {"", {"HomeUI/buttonFighting"}, "", ""});
    for (auto _ : state) {
        const AtHome::Showing showing = home.TimeToShow("FightingUI/buttonDefense", "SetupDefenseUI/base0");
        state.SetIterationTime(showing.Total());
        state.counters["frames"] = showing.FrameCount;
        // The iteration's time is already set, so closing is not counted. The dialog must be gone
        // before the next pass, or Shows would be true at once.
        home.ui.Find("SetupDefenseUI").Get<DialogController>().Release();
        home.ui.Wait(0.5);
        home.ui.Render();
    }
}

BENCHMARK(ReopenDefence)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

// Initialised after Openings, which stands above it in the same file, so the list is filled when
// the loop runs.
const bool registered = [] {
    for (const ScreenOpening& opening : Openings)
        benchmark::RegisterBenchmark(("FirstBattleOpening/" + opening.Name).c_str(), FirstBattleOpening, opening)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmor
