#include "data/DesignData.h"
#include "data/Locale.h"
#include "support/TestServices.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// The whole load happens within one frame. Target: 50 ms.
void LoadTablesAndTexts(benchmark::State& state, UILanguage language)
{
    TestServices services;
    Locale::SetLanguageId(static_cast<int>(language));
    for (auto _ : state) {
        if (const auto error = LoadDesignData(services->Resources())) {
            state.SkipWithError(error->Message().c_str());
            break;
        }
    }
}

BENCHMARK_CAPTURE(LoadTablesAndTexts, Vietnamese, UILanguage::VN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadTablesAndTexts, English, UILanguage::EN)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace velmor
