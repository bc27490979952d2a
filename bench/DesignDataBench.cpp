#include "data/Locale.h"
#include "state/GameData.h"
#include "support/TestServices.h"

#include <benchmark/benchmark.h>

namespace velmor {
namespace {

// The whole load of the patching state, texts and tables and what is derived from them, happens within one frame.
// Target: 50 ms.
void LoadTablesAndTexts(benchmark::State& state, UILanguage language)
{
    TestServices services;
    Locale::SetLanguageId(static_cast<int>(language));
    for (auto _ : state) {
        if (const auto error = LoadGameData(services->Resources())) {
            state.SkipWithError(error->Message().c_str());
            break;
        }
    }
}

BENCHMARK_CAPTURE(LoadTablesAndTexts, Vietnamese, UILanguage::VN)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(LoadTablesAndTexts, English, UILanguage::EN)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace velmor
