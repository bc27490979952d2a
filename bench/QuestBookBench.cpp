#include "AtHome.h"
#include "IdleFrames.h"
#include "Scrolling.h"
#include "base/Numbers.h"
#include "data/tables/quests/QuestInfo.h"
#include "engine/core/Time.h"
#include "engine/widgets/TableView.h"
#include "features/events/window/OpenEvents.h"
#include "state/models/ClientModel.h"
#include "state/models/quests/QuestLineModel.h"
#include "support/TableRows.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace velmor {
namespace {

constexpr const char* OpenBook = "HomeMenu/buttonQuests";

// The window again, kept from its last closing. Target: one frame.
void ReopenQuestBook(benchmark::State& state)
{
    AtHome home;
    const auto openAndClose = [&home] {
        home.ui.WaitFor("tabNewBie/MainQuestCell");
        home.ui.Tap("QuestUI/buttonClose");
        home.ui.WaitUntilGone("QuestUI");
        home.ui.Wait(0.5);
        home.ui.Render();
    };
    home.ui.Tap(OpenBook);
    openAndClose();
    for (auto _ : state) {
        Report(state, home.TimeToShow(OpenBook, "tabNewBie/MainQuestCell"));
        openAndClose();
    }
}

/// That many achievements, each a row of its own. None is done, so that no notice of one lies over the frames.
void FillGoals(AtHome& home, int count)
{
    constexpr int FirstId = 300'000;
    for (int i = 0; i < count; ++i)
        AddRow<QuestInfo>(FirstId + i, [i](QuestInfo& row) {
            row = QuestInfo::Get(3001 + i % 3);
            row.id = FirstId + i, row.Group = 1000 + i, row.Priority = i % 97, row.Need = 1'000'000;
        });
    home.server.Edit([count](sandbox::Role& role) {
        for (int i = 0; i < count; ++i)
            role.Quests[QuestLineId::Goal][1000 + i] = FirstId + i;
    });
}

// One drawn frame of scrolling the achievements. Target: at 10,000 at most 1.2 times the cost at 100.
void ScrollGoals(benchmark::State& state)
{
    AtHome home;
    FillGoals(home, static_cast<int>(state.range(0)));
    home.ui.Tap(OpenBook);
    home.ui.Wait(0.5);
    home.ui.Tap("QuestUI/toggleAchievement");
    const TableView table(home.ui.WaitFor("tabGoal/table"));
    home.ui.Wait(0.5);
    home.ui.Render();
    ScrollFrameByFrame(state, table, home.ui);
}

// The quest window on a busy timed line, each row counting down. Target: 0.2 ms without a new second.
void CountingDownFrame(benchmark::State& state)
{
    AtHome home;
    const int64_t busyUntil = home.Client().ServerNow() + 3600;
    home.server.Edit(
        [busyUntil](sandbox::Role& role) { role.QuestLineBusyUntil[QuestLineId::TimeLimited] = busyUntil; });
    home.ui.Tap(OpenBook);
    home.ui.Wait(0.5);
    home.ui.Tap("QuestUI/toggleTimeLimit");
    home.ui.WaitFor("tabTimeLimit/runningTimer");
    home.ui.Wait(1);
    MeasureIdleFrames(state, home);
}

// The events window on its paid list: each listed event counts down to its end, and the first one's tab too.
// Target: 0.2 ms without a new second.
void EventsCountingDownFrame(benchmark::State& state)
{
    AtHome home;
    OpenEventsWindow();
    home.ui.WaitFor("EventRewardRow/timer");
    home.ui.Wait(1);
    MeasureIdleFrames(state, home);
}

BENCHMARK(ReopenQuestBook)->Name("Reopen/QuestUI")->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ScrollGoals)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(CountingDownFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(EventsCountingDownFrame)
    ->Name("CountingDownFrame/EventsUI")
    ->Iterations(1200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
