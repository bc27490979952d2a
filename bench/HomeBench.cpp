#include "AllocationCount.h"
#include "AtHome.h"
#include "IdleFrames.h"
#include "base/Numbers.h"
#include "engine/Widgets.h"
#include "engine/core/Time.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedDevice.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

namespace velmor {
namespace {

// The game's work in one frame at home, without drawing. Game time runs with the frames, so counters and timers move.
// Once a second the home ticks on the frame clock and the timers on the server's: those frames are counted apart.
// Targets: 0.2 ms, and no allocation between the ticks. `new` counts the allocations of C++ code; `heap` adds what
// Qt asks of malloc directly. The home's ambient sounds start at random: the test's recording audio copies each
// clip's name (one allocation when it is long), so `idle_clips` says how many of those the idle counts hold.
// The memory includes the sandbox and whatever ran before: run it alone.
void IdleHomeFrame(benchmark::State& state)
{
    AtHome home;
    MeasureIdleFrames(state, home);
}

BENCHMARK(IdleHomeFrame)->Iterations(1200)->UseManualTime()->Unit(benchmark::kMillisecond);

// One drawn frame of moving the map, from corner to corner and so through the clouds.
void DragHomeMap(benchmark::State& state)
{
    AtHome home;
    const ScrollView map(home.ui.Find("HomeMap"));
    float along = 0;
    for (auto _ : state) {
        along += 1.f / static_cast<float>(state.max_iterations);
        map.SetNormalizedPosition({along, 1 - along});
        home.ui.Step();
        home.ui.Render();
    }
}

BENCHMARK(DragHomeMap)->Iterations(200)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
