#include "AllocationCount.h"
#include "AtHome.h"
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

using Clock = std::chrono::steady_clock;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

size_t ClipsPlayed(AtHome& home)
{
    size_t played = 0;
    for (const auto& channel : home.services.Audio().Channels)
        played += channel->Played.size();
    return played;
}

// The game's work in one frame at home, without drawing. Game time runs with the frames, so counters and timers move.
// Once a second the home ticks on the frame clock and the timers on the server's: those frames are counted apart.
// Targets: 0.2 ms, and no allocation between the ticks. `new` counts the allocations of C++ code; `heap` adds what
// Qt asks of malloc directly. The home's ambient sounds start at random: the test's recording audio copies each
// clip's name (one allocation when it is long), so `idle_clips` says how many of those the idle counts hold.
// The memory includes the sandbox and whatever ran before: run it alone.
void IdleHomeFrame(benchmark::State& state)
{
    constexpr double FrameSeconds = 1.0 / 60;
    AtHome home;
    Scene& scene = home.ui.GetScene();
    struct {
        int Frames = 0;
        double Seconds = 0;
        double Slowest = 0;
        int64_t Allocations = 0;
        int64_t HeapAllocations = 0;
        size_t Clips = 0;
    } idle, ticks;
    int64_t serverSecond = home.Client().ServerNow();
    for (auto _ : state) {
        home.services.Clock().Advance(FrameSeconds);
        home.server.Poll();
        const int second = ToInt(Time::Now());
        const bool serverTicks = std::exchange(serverSecond, home.Client().ServerNow()) != serverSecond;
        const int64_t allocationsBefore = AllocationCount();
        const int64_t heapAllocationsBefore = HeapAllocationCount();
        const size_t clipsBefore = ClipsPlayed(home);
        const Clock::time_point start = Clock::now();
        scene.Frame(FrameSeconds);
        const double took = SecondsSince(start);
        state.SetIterationTime(took);

        auto& kind = serverTicks || ToInt(Time::Now()) != second ? ticks : idle;
        ++kind.Frames;
        kind.Seconds += took;
        kind.Slowest = std::max(kind.Slowest, took);
        kind.Allocations += AllocationCount() - allocationsBefore;
        kind.HeapAllocations += HeapAllocationCount() - heapAllocationsBefore;
        kind.Clips += ClipsPlayed(home) - clipsBefore;
    }
    const auto perFrame = [](double total, int frames) { return frames ? total / frames : 0; };
    state.counters["idle_ms"] = perFrame(idle.Seconds, idle.Frames) * 1000;
    state.counters["idle_slowest_ms"] = idle.Slowest * 1000;
    state.counters["idle_new"] = static_cast<double>(idle.Allocations);
    state.counters["idle_heap"] = static_cast<double>(idle.HeapAllocations);
    state.counters["idle_clips"] = static_cast<double>(idle.Clips);
    state.counters["tick_ms"] = perFrame(ticks.Seconds, ticks.Frames) * 1000;
    state.counters["tick_slowest_ms"] = ticks.Slowest * 1000;
    state.counters["tick_new"] = perFrame(static_cast<double>(ticks.Allocations), ticks.Frames);
    state.counters["tick_heap"] = perFrame(static_cast<double>(ticks.HeapAllocations), ticks.Frames);
    state.counters["resident_MB"] = ResidentMegabytes();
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
