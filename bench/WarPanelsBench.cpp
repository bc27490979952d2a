/*
 * Times how soon three war panels are first drawn, and how long a frame takes while two long lists
 * scroll. AtWar syncs a made-up war into a map model of its own, and the benchmarks then open the
 * panels by direct calls instead of taps. The scrolling pair waits until its list has rows and has
 * settled before handing it to the frame-by-frame measurement.
 */
#include "AtHome.h"
#include "Scrolling.h"
#include "base/Format.h"
#include "engine/widgets/TableView.h"
#include "features/war/OpenWarPanels.h"
#include "features/war/source/LMCBattleDataSource.h"
#include "framework/net/codec/MsgDecode.h"
#include "framework/sync/SyncMapModel.h"
#include "journey/war/PanelsOf.h"
#include "sandbox/world/StartingKingdom.h"
#include "state/models/war/GuildWarMapModel.h"
#include "ui_common/war/LMCLogText.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace velmor {
namespace {

constexpr int Room = 5;
constexpr int EnemyGuild = 77;

/// A player at home in the middle of a war of the sandbox's guild, with its log of `logCount` entries.
struct AtWar {
    explicit AtWar(int logCount = 40)
    {
        map->Sync(
            MsgDecode(FBEncode().addInt(0, sandbox::SandboxGuildId).addInt(1, EnemyGuild).addInt(11, 2).addInt(12, 6)));
        std::vector<FBEncode> logs;
        // Everything in an entry follows from its id, so each run gets the same log. Entry 35 is
        // odd and so carries the sandbox guild in field 2; field 3 is 35 % 8 + 1 = 4, field 9 is
        // 65 + 3 = 68, and as a multiple of 5 it has 5 and 6 in fields 10 and 11 instead of 1 and
        // 4.
        for (int id = 1; id <= logCount; ++id)
            logs.push_back(FBEncode()
                               .addInt(SyncMapHeader::PROP_HEADER_ID, id)
                               .addInt(SyncMapHeader::PROP_HEADER_SYNC_STATE, SyncMapHeader::ADD)
                               .addInt(0, id)
                               .addInt(1, id % 91)
                               .addInt(2, id % 2 ? sandbox::SandboxGuildId : EnemyGuild)
                               .addInt(3, id % 8 + 1)
                               .addString(4, Format("Raider {0}", id))
                               .addInt(5, 4)
                               .addString(6, Format("Warden {0}", id))
                               .addInt(7, id % 50)
                               .addInt(9, 65 + id % 4)
                               .addInt(10, id % 5 ? 1 : 5)
                               .addInt(11, id % 5 ? 4 : 6)
                               .addInt(13, id % 30));
        map->Sync(MsgDecode(FBEncode().addArrayObject(7, logs)));
        // Lets the home settle and draws it once, so that this work does not fall into the first
        // measured frame.
        home.ui.Wait(1);
        home.ui.Render();
    }

    // Members are initialised in the order declared: `war` is made from the home's player and
    // `panels` from `war`, so `home` must stay first. It is also destroyed last.
    AtHome home;
    LMCBattleDataSource war{home.Flow().Player()};
    PanelsOf panels{war};
    Ref<GuildWarMapModel> map = MakeRef<GuildWarMapModel>();
    WarTopCache cache;
};

// From the call to the first drawing, in a new game. Target: 33 ms, two frames.
void FirstOpeningOfWarPanel(benchmark::State& state, int panel)
{
    AtWar atWar;
    // The index `panel` picks from this array and from `shown` alike, so both must keep the same
    // order: 0 shop, 1 tops, 2 logs. The calls hold `atWar` by reference and are valid only within
    // this run.
    const std::function<void()> open[] = {
        [&] { OpenWarShop(atWar.home, atWar.panels); },
        [&] { OpenWarTops(atWar.home, true, Room, atWar.map, atWar.war, atWar.cache); },
        [&] {
            OpenWarLogs(atWar.home, Room, atWar.panels, AllianceWarLogWording::Instance(), atWar.map->Logs(), false);
        },
    };
    const char* shown[] = {"GuildWarShopUI/good4/buttonCash", "GuildWarTopUI/GuildWarTopRow",
                           "GuildWarLogsUI/GuildWarLogRow"};
    for (auto _ : state)
        Report(state, atWar.home.TimeToShow(open[panel], shown[panel]));
}

// One iteration only, since a second pass would find the panel already opened and no longer
// measure a first opening.
BENCHMARK_CAPTURE(FirstOpeningOfWarPanel, Shop, 0)
    ->Name("FirstOpening/GuildWarShopUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningOfWarPanel, Tops, 1)
    ->Name("FirstOpening/GuildWarTopUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstOpeningOfWarPanel, Logs, 2)
    ->Name("FirstOpening/GuildWarLogsUI")
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

/// One frame of scrolling the ranking of a guild of that many members, drawn. Target: at 10,000 at most 1.2 times
/// the frame at 100.
void ScrollWarTops(benchmark::State& state)
{
    AtWar atWar;
    const int count = static_cast<int>(state.range(0));
    // The guild is filled before the panel opens, and the members it had are dropped, so the
    // argument alone sets how many others there are. Member 99, for example, gets the id 300099, 5
    // + 99 % 20 = 24 and 10,099.
    atWar.home.server.Edit([count](sandbox::Role& role) {
        role.Guild.Others.clear();
        for (int i = 0; i < count; ++i)
            role.Guild.Others.push_back(
                {Format("{0}", 300'000 + i), Format("Member {0}", i), 5 + i % 20, 1'000, 0, 10'000 + i, 1});
    });
    OpenWarTops(atWar.home, true, Room, atWar.map, atWar.war, atWar.cache);
    const TableView list(atWar.home.ui.WaitFor("GuildWarTopUI/table"));
    // The table alone does not prove that it has rows, so a row is awaited as well before
    // scrolling.
    atWar.home.ui.WaitFor("GuildWarTopUI/GuildWarTopRow");
    atWar.home.ui.Wait(0.5);
    atWar.home.ui.Render();
    ScrollFrameByFrame(state, list, atWar.home.ui);
}

/// The same for a war log of that many entries.
void ScrollWarLogs(benchmark::State& state)
{
    // The argument replaces the default of 40 entries; the constructor has synced them all by the
    // time the panel opens.
    AtWar atWar(static_cast<int>(state.range(0)));
    OpenWarLogs(atWar.home, Room, atWar.panels, AllianceWarLogWording::Instance(), atWar.map->Logs(), false);
    const TableView list(atWar.home.ui.WaitFor("GuildWarLogsUI/m_tableView"));
    atWar.home.ui.WaitFor("GuildWarLogsUI/GuildWarLogRow");
    atWar.home.ui.Wait(0.5);
    atWar.home.ui.Render();
    ScrollFrameByFrame(state, list, atWar.home.ui);
}

// The arguments arrive as `state.range(0)`. Neither an iteration count nor manual time is set
// here, so the library chooses how many frames to run.
BENCHMARK(ScrollWarTops)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollWarLogs)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
