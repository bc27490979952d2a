#include "AllocationCount.h"
#include "engine/Widgets.h"
#include "engine/core/Time.h"
#include "support/ui/Journey.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <fstream>
#include <unistd.h>

namespace velmor {
namespace {

/// A player at home, once the arrival has died down.
class Home final : public Journey {
public:
    Home()
    {
        EnterHome();
        ui.Wait(10);
        ui.Render();
    }

    using Journey::ui;

private:
    void TestBody() override {}
};

double ResidentMegabytes()
{
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// The game's work in one frame, without drawing. Targets: 0.2 ms, no allocation between the once-a-second updates,
// and 150 MB. The memory includes the sandbox and whatever ran before: run it alone, with --benchmark_filter.
void IdleHomeFrame(benchmark::State& state)
{
    constexpr double FrameSeconds = 1.0 / 60;
    Home home;
    int64_t idleAllocations = 0;
    for (auto _ : state) {
        const double second = std::floor(Time::Now());
        const int64_t before = AllocationCount();
        home.ui.GetScene().Frame(FrameSeconds);
        if (std::floor(Time::Now()) == second)
            idleAllocations += AllocationCount() - before;
    }
    state.counters["idle_allocations"] = static_cast<double>(idleAllocations);
    state.counters["resident_MB"] = ResidentMegabytes();
}

BENCHMARK(IdleHomeFrame)->Iterations(1200)->Unit(benchmark::kMillisecond);

// One drawn frame of moving the map, from corner to corner and so through the clouds.
void DragHomeMap(benchmark::State& state)
{
    Home home;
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
