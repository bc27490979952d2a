/*
 * Runs the game frame by frame without drawing and reports time, allocations and sound clips,
 * separately for idle frames and for those on which a second ticks. Each pass moves the clock and
 * polls the server first, then measures scene.Frame alone and adds the result to one of two
 * tallies, which become the counters after the loop.
 */
#include "IdleFrames.h"

#include "AllocationCount.h"
#include "AtHome.h"
#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "state/models/ClientModel.h"
#include "support/ScriptedDevice.h"

#include <chrono>

namespace velmor {
namespace {

using Steady = std::chrono::steady_clock;

double SecondsSince(Steady::time_point start)
{
    return std::chrono::duration<double>(Steady::now() - start).count();
}

// A running total over all channels. The caller takes the difference around a frame: 3 before and
// 4 after means that one clip started in it.
size_t ClipsPlayed(AtHome& home)
{
    size_t played = 0;
    for (const auto& channel : home.services.Audio().Channels)
        played += channel->Played.size();
    return played;
}

} // namespace

void MeasureIdleFrames(benchmark::State& state, AtHome& home)
{
    constexpr double FrameSeconds = 1.0 / 60;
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
        // The counts are read after the clock and the server have moved, so their work is left
        // out, and before the start time, so that reading them is not timed.
        const int64_t allocationsBefore = AllocationCount();
        const int64_t heapAllocationsBefore = HeapAllocationCount();
        const size_t clipsBefore = ClipsPlayed(home);
        const Steady::time_point start = Steady::now();
        scene.Frame(FrameSeconds);
        const double took = SecondsSince(start);
        state.SetIterationTime(took);

        // Game time is compared with its value before the frame, so a frame that carries it into a
        // new second counts as a tick.
        auto& kind = serverTicks || ToInt(Time::Now()) != second ? ticks : idle;
        ++kind.Frames;
        kind.Seconds += took;
        kind.Slowest = std::max(kind.Slowest, took);
        kind.Allocations += AllocationCount() - allocationsBefore;
        kind.HeapAllocations += HeapAllocationCount() - heapAllocationsBefore;
        kind.Clips += ClipsPlayed(home) - clipsBefore;
    }
    // A short run may have no tick frames, and the average is then 0 and not a division by zero.
    const auto perFrame = [](double total, int frames) { return frames ? total / frames : 0; };
    state.counters["idle_ms"] = perFrame(idle.Seconds, idle.Frames) * 1000;
    state.counters["idle_slowest_ms"] = idle.Slowest * 1000;
    // A total and not an average, unlike the tick figures: a single allocation among a thousand
    // idle frames would vanish in a mean.
    state.counters["idle_new"] = static_cast<double>(idle.Allocations);
    state.counters["idle_heap"] = static_cast<double>(idle.HeapAllocations);
    state.counters["idle_clips"] = static_cast<double>(idle.Clips);
    state.counters["tick_ms"] = perFrame(ticks.Seconds, ticks.Frames) * 1000;
    state.counters["tick_slowest_ms"] = ticks.Slowest * 1000;
    state.counters["tick_new"] = perFrame(static_cast<double>(ticks.Allocations), ticks.Frames);
    state.counters["tick_heap"] = perFrame(static_cast<double>(ticks.HeapAllocations), ticks.Frames);
    state.counters["resident_MB"] = ResidentMegabytes();
}

} // namespace velmor
