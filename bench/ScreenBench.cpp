#include "Scrolling.h"
#include "base/Format.h"
#include "engine/Widgets.h"
#include "support/TestServices.h"
#include "support/ui/UiDriver.h"

#include <benchmark/benchmark.h>

#include <numeric>

using namespace velmor;

namespace {

/// One frame of scrolling, drawn. The cost must not depend on the length of the list.
void ScrollTable(benchmark::State& state)
{
    TestServices services;
    UiDriver ui(services.Clock());
    const TableView table(ui.Open("Gallery").FindNode("table"));
    std::vector<int> numbers(state.range(0));
    std::iota(numbers.begin(), numbers.end(), 0);
    const Owner owner;
    table.Bind<Button>(owner, numbers,
                       [](Button cell, int number) { cell.SetCaption(Format("Row {0:0000}", number)); });
    table.ReloadData();
    ui.Render();

    ScrollFrameByFrame(state, table, ui);
}

BENCHMARK(ScrollTable)->Arg(100)->Arg(10'000)->Unit(benchmark::kMillisecond);

} // namespace
