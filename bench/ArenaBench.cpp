#include "AtHome.h"
#include "Scrolling.h"
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "engine/widgets/TableView.h"
#include "features/arena/OpenArena.h"
#include "framework/ui/UIController.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

/// Fetched, as the hub and the home's timer do before the window opens; the bracket drawn, the player in it.
void FetchSeason(AtHome& home)
{
    home.Edit([](sandbox::Role& role) {
        role.Level = 8;
        role.Arena.ArenaId = role.Arena.Season.Id;
        role.Arena.Season.StopRegisterAt = role.SettledAt + 1;
    });
    home.ui.Skip(2);
    home.Flow().NET_FetchArena(0, {}, true);
    home.ui.Wait(1);
    home.ui.Render();
}

void OpenWindow()
{
    ShowArenaWindow([](UIController&) {});
}

// The arena window on registration, from the call to its first drawing, in a game that has not made it yet. Target:
// two frames.
void FirstOpeningOfTheArena(benchmark::State& state)
{
    AtHome home;
    FetchSeason(home);
    for (auto _ : state)
        Report(state, home.TimeToShow(OpenWindow, "ArenaTabRegister/registerStatus"));
}

/// A tab of the open window, or the reports of the first duel, shown for the first time.
void FirstOpeningInTheArena(benchmark::State& state, const char* way, const char* control, const char* shown)
{
    AtHome home;
    FetchSeason(home);
    OpenWindow();
    home.ui.WaitFor("ArenaTabRegister/registerStatus");
    if (*way)
        home.ui.Tap(way);
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state)
        Report(state, home.TimeToShow(control, shown));
}

BENCHMARK(FirstOpeningOfTheArena)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, bracket, "", "ArenaUI/toggleBattle", "ArenaTabBattle/ArenaDuelRow")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, shop, "", "ArenaUI/toggleShop", "ArenaTabShop/ArenaShopCell")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, leaderboards, "", "ArenaTabRegister/toggleLeaderboard",
                  "ArenaTabRegister/ArenaTopCell")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, how_to_play, "", "ArenaTabRegister/toggleInstruction",
                  "ArenaTabRegister/tabInstruction")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, rewards, "", "ArenaTabRegister/toggleReward", "ArenaTabRegister/tabReward")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningInTheArena, reports, "ArenaUI/toggleBattle", "ArenaTabBattle/ArenaDuelRow[0]/btnReports",
                  "ArenaDuelReportUI/textTitle")
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

/// One frame of scrolling the first leaderboard of that many rows, drawn. The cost must not depend on its length.
void ScrollLeaderboard(benchmark::State& state)
{
    AtHome home;
    home.Edit([count = static_cast<int>(state.range(0))](sandbox::Role& role) {
        std::vector<sandbox::ArenaTop>& top = role.Arena.Season.TopLight;
        top.clear();
        for (int rank = 0; rank < count; ++rank)
            top.push_back({Format("{0}", 300'000 + rank), Format("Champion {0}", rank), 1 + rank % 12, count - rank});
    });
    FetchSeason(home);
    OpenWindow();
    home.ui.Tap("ArenaTabRegister/toggleLeaderboard");
    const TableView list(home.ui.WaitFor("ArenaTabRegister/table1"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, list, home.ui);
}

BENCHMARK(ScrollLeaderboard)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
