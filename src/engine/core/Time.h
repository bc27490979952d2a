#pragma once

#include <cstdint>

/// The frame clock. It stands still within a frame.
namespace velmor::Time {

/// Seconds since the first frame. A double, because a float loses whole frames after a day of play.
double Now();

/// Seconds since the previous frame.
float Delta();

std::int64_t FrameCount();

/// For the frame loop, and for tests that have none.
void BeginFrame(double delta);
void Reset();

} // namespace velmor::Time
