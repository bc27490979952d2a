#include "AtHome.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "features/war/map/GuildWarBattleUI.h"
#include "framework/sync/SyncData.h"
#include "state/PlayerSession.h"
#include "state/models/ClientModel.h"
#include "state/models/battle/BattleModel.h"
#include "state/models/war/GuildWarMapModel.h"
#include "state/requests/war/WarSessions.h"
#include "state/rules/war/WarMapGeometry.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double FrameSeconds = 1.0 / 60;
constexpr const char* Timer = "HomeWarTimers/guildWarTimer";
constexpr const char* Shown = "GuildWarBattleUI/mapRect";

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

/// A player on the map of the sandbox guild's war, once its opening has died down.
struct OnTheMap {
    OnTheMap()
    {
        home.ui.Tap(Timer);
        home.WaitForState(GameState::GuildWar);
        home.ui.WaitFor(Shown);
        home.ui.Wait(1);
        home.ui.Render();
    }

    GuildWarBattleUI& Screen() { return home.ui.Find("GuildWarBattleUI").Get<GuildWarBattleUI>(); }
    GuildWarMapModel& Map() { return *home.Flow().Player().Wars().GuildBattleData; }

    /// One frame of the game's work, without drawing.
    double Frame()
    {
        home.services.Clock().Advance(FrameSeconds);
        const Clock::time_point start = Clock::now();
        home.ui.GetScene().Frame(FrameSeconds);
        return SecondsSince(start);
    }

    AtHome home;
};

// From the tap on the home's timer to the first drawing of the map, its fetch included. Target: 33 ms, two frames.
void FirstOpeningOfWarMap(benchmark::State& state)
{
    AtHome home;
    for (auto _ : state)
        Report(state, home.TimeToShow(Timer, Shown));
}

/// A pop-up of the map, from the tap on its cell or control to its first drawing, the cell's fetch included.
struct MapOpening {
    const char* Name;
    int Cell;
    const char* Control;
    const char* Shown;
    std::function<void(OnTheMap&)> Prepare = [](OnTheMap&) {};
};

constexpr int NoCell = -1;

void TapCell(OnTheMap& onTheMap, int cellId)
{
    onTheMap.Screen().TapMap(WarMap::CellCentre(cellId));
}

const MapOpening MapOpenings[] = {
    {"BattleTilePlayerUI", 53, nullptr, "BattleTilePlayerUI/tileName"},
    {"BattleTileEnemyUI", 44, nullptr, "BattleTileEnemyUI/tileName"},
    {"BattleTileBossUI", 45, nullptr, "BattleTileBossUI/tileName"},
    {"GuildWarBattleHelpUI", NoCell, "GuildWarBattleUI/buttonHelp", "GuildWarBattleHelpUI"},
    // A second move before the first one's lock is over asks for the skip.
    {"GuildWarSkipMoveUI", 40, nullptr, "GuildWarSkipMoveUI/buttonCash",
     [](OnTheMap& onTheMap) {
         TapCell(onTheMap, WarMap::TileBaseA);
         TapCell(onTheMap, 53);
         onTheMap.home.ui.Wait(1);
         onTheMap.home.ui.Render();
     }},
};

// Target: 33 ms, two frames.
void FirstOpeningOnWarMap(benchmark::State& state, const MapOpening& opening)
{
    OnTheMap onTheMap;
    opening.Prepare(onTheMap);
    for (auto _ : state)
        Report(state, opening.Control
                          ? onTheMap.home.TimeToShow(opening.Control, opening.Shown)
                          : onTheMap.home.TimeToShow([&] { TapCell(onTheMap, opening.Cell); }, opening.Shown));
}

const bool registered = [] {
    for (const MapOpening& opening : MapOpenings)
        RegisterFirstOpening(opening.Name,
                             [&opening](benchmark::State& state) { FirstOpeningOnWarMap(state, opening); });
    return true;
}();

// The same once the map has been open and closed in this session. Target: one frame.
void ReopeningOfWarMap(benchmark::State& state)
{
    OnTheMap onTheMap;
    AtHome& home = onTheMap.home;
    for (auto _ : state) {
        state.PauseTiming();
        home.WaitForState(GameState::GuildWar);
        home.ui.Wait(1);
        home.ui.Tap("GuildWarBattleUI/buttonClose");
        home.WaitForState(GameState::Home);
        home.ui.Wait(1);
        // The home's own drawing once the map has gone, as a second at home shows it; not the map's.
        home.ui.Render();
        state.ResumeTiming();
        Report(state, home.TimeToShow(Timer, Shown));
    }
}

// The screen's own work in a frame where nothing changed: the version checks. Target: 0.2 ms.
void IdleWarMapFrame(benchmark::State& state)
{
    OnTheMap onTheMap;
    GuildWarBattleUI& screen = onTheMap.Screen();
    const int second = ToInt(Time::Now());
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        screen.OnUIRefresh();
        state.SetIterationTime(SecondsSince(start));
    }
    state.counters["same_second"] = ToInt(Time::Now()) == second;
}

// A push in which all 91 cells change hands, applied and redrawn in one frame. Target: 16 ms.
void PushChangingEveryCell(benchmark::State& state)
{
    OnTheMap onTheMap;
    int round = 0;
    for (auto _ : state) {
        ++round;
        FBEncode::Entries<std::vector<int>> tiles;
        for (int cellId = 0; cellId < WarMap::CellCount; ++cellId)
            tiles.emplace_back(cellId, std::vector<int>{cellId, 1 + (cellId + round) % 2, round % 4, cellId % 5, 0, 0});
        const FBEncode change = FBEncode().addMapArrayInt(5, tiles).addInt(10, 1000 + round);
        const Clock::time_point start = Clock::now();
        onTheMap.Map().Sync(MsgDecode(change));
        onTheMap.Frame();
        state.SetIterationTime(SecondsSince(start));
    }
}

// One frame of the figure's glide to the next cell, drawn. Target: 16 ms.
void GlideFrame(benchmark::State& state)
{
    constexpr int FramesPerMove = 24;
    OnTheMap onTheMap;
    BattleModel& battle = onTheMap.home.Client().BattleData();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % FramesPerMove == 0)
            battle.SyncPrimitve(17, battle.LMC_Position() == WarMap::TileBaseA ? 53 : WarMap::TileBaseA);
        const Clock::time_point start = Clock::now();
        onTheMap.Frame();
        onTheMap.home.ui.Render();
        state.SetIterationTime(SecondsSince(start));
    }
}

BENCHMARK(FirstOpeningOfWarMap)
    ->Name("FirstOpening/GuildWarBattleUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(ReopeningOfWarMap)
    ->Name("Reopening/GuildWarBattleUI")
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(IdleWarMapFrame)->Iterations(600)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PushChangingEveryCell)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GlideFrame)->Iterations(120)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
