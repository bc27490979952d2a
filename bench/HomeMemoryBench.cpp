#include "AtHome.h"
#include "app/states/GameStates.h"
#include "base/Format.h"
#include "data/ids/BuildingType.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

struct Dialog {
    std::string Control;
    std::string Shown;
    std::string Name;
};

const std::vector<Dialog> HomeDialogs = {
    {"HomeUI/turnBar", "TurnDetailUI/textTitle", "TurnDetailUI"},
    {"HomeUI/goldBar", "ResourcesDetailUI/table", "ResourcesDetailUI"},
    {"HomeUI/soldierBar", "ResourcesDetailUI/table", "ResourcesDetailUI"},
    {"HomeUI/buttonSystem", "SystemUI/buttonLogOut", "SystemUI"},
    {"HomeUI/buttonSeason", "SeasonInfoUI/textTitle", "SeasonInfoUI"},
    {"HomeUI/buttonGuide", "GameGuideUI/textTitle", "GameGuideUI"},
};

class Rounds {
public:
    explicit Rounds(AtHome& home) : home(home) {}

    /// The home's dialogs, then each building of the capital, and back home.
    void OneRound()
    {
        for (const Dialog& dialog : HomeDialogs)
            OpenAndClose(dialog);
        home.EnterCastle();
        for (int type = 1; type <= BuildingTypeCount; ++type)
            OpenAndClose({Format("CastleBuildingsDetail/plot{0}", type), "BuildingUI/buttonClose", "BuildingUI"});
        home.ui.Tap("CastleUI/buttonClose");
        home.WaitForState(GameState::Home);
        home.ui.WaitFor("HomeUI/turnBar");
    }

    int Openings() const { return openings; }
    static int PerRound() { return static_cast<int>(HomeDialogs.size()) + BuildingTypeCount; }

private:
    void OpenAndClose(const Dialog& dialog)
    {
        home.ui.Tap(dialog.Control);
        home.ui.WaitFor(dialog.Shown);
        home.ui.Render();
        home.ui.PressBack();
        home.ui.WaitUntilGone(dialog.Name);
        home.ui.Step(2);
        ++openings;
    }

    AtHome& home;
    int openings = 0;
};

// Resident memory at home, after the first opening of each dialog (which compiles its layout and draws its pictures
// once, and keeps both), and after 200 openings and closings in all. Targets: 150 MB at home, and no growth over
// the openings. `heap` is what the allocator has handed out and not had back, which shows a leak; `held` is what it
// keeps free for reuse instead of giving it back to the system, which the resident figure includes.
// The figures include the sandbox and whatever ran before: run it alone, with --benchmark_filter.
void HomeMemory(benchmark::State& state)
{
    constexpr int Openings = 200;
    for (auto _ : state) {
        AtHome home;
        state.counters["home_MB"] = ResidentMegabytes();
        state.counters["home_heap_MB"] = HeapInUseMegabytes();
        Rounds rounds(home);
        rounds.OneRound();
        const double warm = ResidentMegabytes();
        const double warmHeap = HeapInUseMegabytes();
        state.counters["warm_MB"] = warm;
        state.counters["warm_heap_MB"] = warmHeap;
        while (rounds.Openings() + Rounds::PerRound() <= Openings)
            rounds.OneRound();
        state.counters["openings"] = rounds.Openings();
        state.counters["after_MB"] = ResidentMegabytes();
        state.counters["after_heap_MB"] = HeapInUseMegabytes();
        state.counters["after_held_MB"] = HeldFreeMegabytes();
        state.counters["growth_MB"] = ResidentMegabytes() - warm;
        state.counters["heap_growth_MB"] = HeapInUseMegabytes() - warmHeap;
    }
}

BENCHMARK(HomeMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace velmor
