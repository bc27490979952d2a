#include "AtHome.h"
#include "base/Format.h"
#include "sandbox/world/Role.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace velmor {
namespace {

using Clock = std::chrono::steady_clock;

struct Wheel {
    const char* Name;
    const char* Opener;
    const char* Spin;
};

const Wheel Wheels[] = {
    {"JackpotUI", "HomeOffers/objJackpot", "JackpotUI/buttonLuckyx1"},
    {"MiniJackpotUI", "HomeOffers/objEventMiniJackpot", "MiniJackpotUI/buttonSpinx1"},
};

// One frame of a single spin's result, drawn: the highlight running round, the blink, the reward flying up. Spins
// follow one another; starting each is not timed. Target: no frame over 16 ms.
void SpinFrame(benchmark::State& state, const Wheel& wheel)
{
    AtHome home;
    // Free spins and tickets enough for every spin, so that no question comes between them.
    home.server.Edit([](sandbox::Role& role) {
        role.Jackpot.FreeTickets = 1'000'000;
        role.MiniJackpot.Tickets = 1'000'000;
    });
    home.ui.Tap(wheel.Opener);
    home.ui.WaitFor(wheel.Spin);
    home.ui.Wait(1);
    home.ui.Render();
    const std::string lock = Format("{0}/objLockOverlay", wheel.Name);
    double worst = 0;
    int spins = 0;
    for (auto _ : state) {
        if (!home.ui.Shows(lock)) {
            home.ui.Tap(wheel.Spin);
            home.ui.WaitUntil([&] { return home.ui.Shows(lock); }, "the spin's reply");
            ++spins;
        }
        const Clock::time_point start = Clock::now();
        home.ui.Step();
        home.ui.Render();
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        worst = std::max(worst, seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["worst_ms"] = worst * 1000;
    state.counters["spins"] = spins;
}

const bool registered = [] {
    for (const Wheel& wheel : Wheels)
        benchmark::RegisterBenchmark(Format("SpinFrame/{0}", wheel.Name).c_str(), SpinFrame, wheel)
            ->Iterations(480)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    return true;
}();

} // namespace
} // namespace velmor
