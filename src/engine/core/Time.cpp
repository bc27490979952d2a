/*
 * Keeps the frame clock in one global record.
 */
#include "engine/core/Time.h"

namespace velmor::Time {
namespace {

struct Frame {
    double now = 0;
    float delta = 0;
    std::int64_t count = 0;
} frame;

} // namespace

double Now()
{
    return frame.now;
}

float Delta()
{
    return frame.delta;
}

std::int64_t FrameCount()
{
    return frame.count;
}

void BeginFrame(double delta)
{
    // All three values are computed from the old frame before it is replaced, so they change
    // together.
    frame = {frame.now + delta, static_cast<float>(delta), frame.count + 1};
}

void Reset()
{
    frame = {};
}

} // namespace velmor::Time
