#pragma once

#include <benchmark/benchmark.h>

namespace velmor {

class AtHome;

/// The game's work in each frame as the home stands, without drawing, while game time runs with the frames. Frames in
/// which the home ticks on the frame clock, or the timers on the server's, are counted apart (`tick_`) from the
/// others (`idle_`); each has its time and its allocations: `new` for C++ code, `heap` adding what Qt asks of malloc.
void MeasureIdleFrames(benchmark::State& state, AtHome& home);

} // namespace velmor
