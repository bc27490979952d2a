#pragma once

#include "engine/widgets/TableView.h"
#include "support/ui/UiDriver.h"

#include <benchmark/benchmark.h>

namespace velmor {

/// Each iteration scrolls the table by a finger's step and draws the frame, turning back at either end.
inline void ScrollFrameByFrame(benchmark::State& state, const TableView& table, UiDriver& ui)
{
    constexpr float UnitsPerFrame = 24;
    float step = UnitsPerFrame;
    for (auto _ : state) {
        const float before = table.ScrollOffset();
        table.SetScrollOffset(before + step);
        if (table.ScrollOffset() != before + step)
            step = -step;
        ui.Step();
        ui.Render();
    }
}

} // namespace velmor
