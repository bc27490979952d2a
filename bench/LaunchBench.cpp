#include "app/launch/InitState.h"
#include "data/VelmorSettings.h"
#include "engine/storage/Preferences.h"
#include "shell/Application.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// From no window to the drawn login screen. The clock is stepped, so the fixed waits of the preloading cost nothing.
// Only the first launch of a process is cold: run it alone, with --benchmark_filter. Target: 500 ms.
void LaunchToLoginScreen(benchmark::State& state)
{
    for (auto _ : state) {
        TestServices services;
        VelmorSettings::Reset();
        services->Preferences().SetInt(InitState::KEY_INTRO_FINISHED, 1);
        UiDriver ui(services.Clock());
        const Application application;
        ui.Render();
        ui.WaitFor("LoginUI");
        ui.Render();
    }
}

BENCHMARK(LaunchToLoginScreen)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmor
