/*
 * Brings a simulated player home and times how long a screen takes to appear, as the base for
 * benchmarks of first openings. TimeToShow steps the game until the wanted node shows, draws once
 * and returns the split times, which Report hands to the benchmark as manual time plus counters.
 * The memory functions at the end read totals of the whole process and need no AtHome.
 */
#include "AtHome.h"

#include "app/states/GameStates.h"
#include "base/Format.h"
#include "data/tables/world/CastleInfo.h"
#include "support/ScriptedDevice.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

// Under callgrind run with --instr-atstart=no, only the timed region is counted, in every thread: pictures drawn by
// helper threads count as much as those that the main thread draws.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

namespace velmor {
namespace {

constexpr int Capital = 1;
constexpr double MegaByte = 1 << 20;

long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Minor faults are served without disk access and major ones with it; a page touched for the
    // first time can cause either, so both are added.
    return usage.ru_minflt + usage.ru_majflt;
}

} // namespace

AtHome::AtHome()
{
    EnterHome();
    ui.Wait(10);
    ui.Render();
    // The recording audio keeps the name of every clip played; room made now keeps it out of the game's allocations.
    constexpr size_t RoomForClips = 10'000;
    for (const auto& channel : services.Audio().Channels)
        channel->Played.reserve(RoomForClips);
}

AtHome::Showing AtHome::TimeToShow(std::string_view control, std::string_view shown)
{
    // The control is looked up before the clock starts, so the search for it and the wait until it
    // appears stay out of the time.
    const Vector2 point = ui.WaitFor(control).ScreenRect().Center();
    return TimeToShow([this, point] { ui.TapAt(point); }, shown);
}

AtHome::Showing AtHome::TimeToShow(const std::function<void()>& open, std::string_view shown)
{
    using Clock = std::chrono::steady_clock;
    const auto secondsSince = [](Clock::time_point start) {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    constexpr int MostFrames = 300;
    Showing showing;
    CALLGRIND_START_INSTRUMENTATION;
    // ServerSeconds is read before and after, and only the difference belongs to this showing; the
    // page faults work the same way.
    const double serverBefore = ServerSeconds();
    const long faultsBefore = PageFaults();
    Clock::time_point start = Clock::now();
    open();
    // The first pass times open() alone and each later one a single Step; the clock restarts only
    // after Shows has searched. With 2 ms for open() and steps of 5 and 3 ms, Frames is 10 ms,
    // SlowestFrame 5 ms and FrameCount 3.
    for (;;) {
        const double frame = secondsSince(start);
        showing.Frames += frame;
        showing.SlowestFrame = std::max(showing.SlowestFrame, frame);
        ++showing.FrameCount;
        if (ui.Shows(shown))
            break;
        if (showing.FrameCount == MostFrames)
            throw std::runtime_error(Format("{0} never showed", shown));
        start = Clock::now();
        ui.Step();
    }
    start = Clock::now();
    ui.Render();
    showing.Drawing = secondsSince(start);
    CALLGRIND_STOP_INSTRUMENTATION;
    showing.Server = ServerSeconds() - serverBefore;
    showing.PageFaults = PageFaults() - faultsBefore;
    return showing;
}

void Report(benchmark::State& state, const AtHome::Showing& showing)
{
    state.SetIterationTime(showing.Total());
    state.counters["frames"] = showing.FrameCount;
    state.counters["frames_ms"] = showing.Frames * 1000;
    state.counters["drawing_ms"] = showing.Drawing * 1000;
    state.counters["server_ms"] = showing.Server * 1000;
    state.counters["page_faults"] = static_cast<double>(showing.PageFaults);
}

void RegisterFirstOpening(const std::string& name, std::function<void(benchmark::State&)> run)
{
    benchmark::RegisterBenchmark(("FirstOpening/" + name).c_str(),
                                 [run = std::move(run)](benchmark::State& state) { run(state); })
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void AtHome::EnterCastle()
{
    ui.Tap(Format("HomeUI/castle{0}", CastleInfo::Get(Capital).Type));
    WaitForState(GameState::Castle);
    ui.WaitFor("CastleBuildingsDetail/plot1");
}

double ResidentMegabytes()
{
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields are the total and the resident size, both in pages, hence the page size
    // below.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / MegaByte;
}

double HeapInUseMegabytes()
{
    const struct mallinfo2 heap = mallinfo2();
    // uordblks leaves out the large blocks that malloc maps from the system one by one, so hblkhd
    // adds them.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / MegaByte;
}

double HeldFreeMegabytes()
{
    return static_cast<double>(mallinfo2().fordblks) / MegaByte;
}

} // namespace velmor
