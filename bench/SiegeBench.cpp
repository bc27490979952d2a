#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "engine/core/Time.h"
#include "engine/widgets/TableView.h"
#include "features/siege/battle/CoLoaWarBattleUI.h"
#include "features/siege/battle/CoLoaWarPlayerReadyUI.h"
#include "features/siege/rank/CoLoaWarRankUI.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncData.h"
#include "state/models/ClientModel.h"
#include "state/models/arena/ArenaTopElement.h"
#include "state/models/arena/WarriorModel.h"
#include "ui_common/dialogs/OpenDialog.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmor {
namespace {

constexpr int Session = 7;

template <class T>
std::vector<Ref<T>> Records(int count, const std::function<FBEncode(int)>& fields)
{
    std::vector<Ref<T>> records;
    for (int i = 0; i < count; ++i) {
        auto record = MakeRef<T>();
        record->Sync(MsgDecode(fields(i)));
        records.push_back(record);
    }
    return records;
}

// From the tap to the first drawing, in a new game. Target: 33 ms, two frames.
void FirstOpeningOfSiege(benchmark::State& state, const char* control, const char* shown)
{
    AtHome home;
    for (auto _ : state)
        Report(state, home.TimeToShow(control, shown));
}

BENCHMARK_CAPTURE(FirstOpeningOfSiege, Battle, "HomeWarTimers/coloaTimer", "CoLoaWarBattleUI/CoLoaBattlePlayer")
    ->Name("FirstOpening/CoLoaWarBattleUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
// The registration, from a tap on the Citadel, its fetch included. The Citadel stands away from the capital, so the
// map is first scrolled to it, as a player would.
void FirstOpeningOfRegistration(benchmark::State& state)
{
    AtHome home;
    home.ui.Reach("castle17");
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state)
        Report(state, home.TimeToShow("castle17", "ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell"));
}

BENCHMARK(FirstOpeningOfRegistration)
    ->Name("FirstOpening/ColoaWarRegisterUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// The siege's dialogs, from the battle or the registration, each shown for the first time, their fetch included.
void FirstOpeningInSiege(benchmark::State& state, bool atBattle, const char* control, const char* shown)
{
    AtHome home;
    if (atBattle) {
        home.ui.Tap("HomeWarTimers/coloaTimer");
        home.ui.WaitFor("CoLoaWarBattleUI/CoLoaBattlePlayer");
    } else {
        home.ui.Reach("castle17");
        home.ui.Tap("castle17");
        home.ui.WaitFor("ColoaWarRegisterUI/CoLoaWarRegisteredGuildCell");
    }
    home.ui.Wait(1);
    home.ui.Render();
    for (auto _ : state)
        Report(state, home.TimeToShow(control, shown));
}

struct SiegeOpening {
    const char* Name;
    bool AtBattle;
    const char* Control;
    const char* Shown;
};

const SiegeOpening SiegeOpenings[] = {
    {"CoLoaWarHelpUI", false, "ColoaWarRegisterUI/buttonHelp", "CoLoaWarHelpUI"},
    {"CoLoaWarHelpUI/battle", true, "CoLoaWarBattleUI/buttonHelp", "CoLoaWarHelpUI"},
    {"CoLoaWarRankUI", true, "CoLoaWarBattleUI/buttonRank", "CoLoaWarRankUI/GuildRow"},
    {"CoLoaWarPlayerReadyUI", true, "CoLoaWarBattleUI/CoLoaBattleCell[0]", "CoLoaWarPlayerReadyUI/numOfPlayers"},
};

const bool registered = [] {
    for (const SiegeOpening& opening : SiegeOpenings)
        RegisterFirstOpening(opening.Name, [&opening](benchmark::State& state) {
            FirstOpeningInSiege(state, opening.AtBattle, opening.Control, opening.Shown);
        });
    return true;
}();

/// One frame of scrolling the guild ranking of that many rows, drawn. Target: at 10,000 at most 1.2 times the
/// frame at 100.
void ScrollSiegeRanking(benchmark::State& state)
{
    AtHome home;
    const auto rows = Records<ArenaTopElement>(static_cast<int>(state.range(0)), [](int i) {
        return FBEncode()
            .addInt(0, i)
            .addString(1, Format("{0}", i))
            .addString(2, Format("Guild {0}", i))
            .addInt(3, i % 20)
            .addInt(4, 1 + i % 6)
            .addInt(5, 1'000'000 - i);
    });
    OpenDialog<CoLoaWarRankUI>("UI/CoLoaWarRankUI",
                               home.Owned([&rows](CoLoaWarRankUI& rank) { rank.Show(Session, rows, 3); }));
    const TableView list(home.ui.WaitFor("CoLoaWarRankUI/m_tableView"));
    home.ui.WaitFor("CoLoaWarRankUI/GuildRow");
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, list, home.ui);
}

/// The same for the players waiting at a ready cell.
void ScrollSortieList(benchmark::State& state)
{
    AtHome home;
    const auto warriors = Records<WarriorModel>(static_cast<int>(state.range(0)), [](int i) {
        return FBEncode()
            .addInt(0, i)
            .addString(1, Format("{0}", 400'000 + i))
            .addString(2, Format("Rider {0}", i))
            .addInt(3, 90'000 + i)
            .addInt(8, 3 + i % 12);
    });
    OpenDialog<CoLoaWarPlayerReadyUI>(
        "UI/CoLoaWarPlayerReadyUI",
        home.Owned([&warriors](CoLoaWarPlayerReadyUI& dialog) { dialog.Show(0, 0, 0, warriors, true, [](bool) {}); }));
    const TableView list(home.ui.WaitFor("CoLoaWarPlayerReadyUI/m_tableView"));
    home.ui.WaitFor("CoLoaWarPlayerReadyUI/CoLoaWarPlayerReadyRow");
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, list, home.ui);
}

BENCHMARK(ScrollSiegeRanking)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollSortieList)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

/// One drawn frame of a step in which every battle cell's figure walks. Target: 16 ms, and no figure or effect made
/// once the pools are warm ("made" counts what the frames made).
void EveryFigureWalking(benchmark::State& state)
{
    AtHome home;
    home.ui.Tap("HomeWarTimers/coloaTimer");
    home.ui.WaitFor("CoLoaWarBattleUI");
    home.ui.Wait(0.5);
    CoLoaWarBattleUI& screen = home.ui.Find("CoLoaWarBattleUI").Get<CoLoaWarBattleUI>();
    std::vector<FBEncode> cells;
    FBEncode::Entries<std::vector<int>> walks;
    for (int id = 0; id < ColoaCellModel::CellCount; ++id) {
        if (ColoaCellModel::IsReadyCell(id))
            continue;
        cells.push_back(MapElement(id)
                            .addInt(0, id)
                            .addString(1, Format("Rider {0}", id))
                            .addInt(2, 1 + id % 2)
                            .addInt(4, 1)
                            .addInt(5, 7'000 + id));
        walks.emplace_back(id, std::vector<int>{id, id % 19 == 17 ? id - 1 : id + 1, 6});
    }
    int step = screen.PlayMoveStep();
    const auto push = [&](int walkSeconds) {
        home.server.Push(Command::CoLoaMap, FBEncode()
                                                .addObject(0, FBEncode().addArrayObject(13, cells))
                                                .addInt(3, ++step)
                                                .addMapArrayInt(4, walks)
                                                .addInt(5, static_cast<int>(home.Client().ServerNow()) + walkSeconds));
        home.ui.WaitUntil([&] { return screen.PlayMoveStep() == step; }, "the step");
    };
    // The first step fills the field and the pools; the second walks every figure for long enough to measure.
    push(2);
    home.ui.Wait(2.5);
    push(60);
    const int warm = screen.FiguresMade();
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        home.ui.Step(1);
        home.ui.Render();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["made"] = screen.FiguresMade() - warm;
}

BENCHMARK(EveryFigureWalking)->Iterations(60)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
