/*
 * Counts frames and, once at least a second has passed, shows their average rate and starts
 * counting again.
 */
#include "base/Format.h"
#include "engine/Widgets.h"
#include "engine/core/Time.h"

namespace velmor {

namespace {

/// Shows the frame rate of the last second.
class FrameCounter final : public Controller {
    void OnUpdate() override
    {
        ++frames;
        const double elapsed = Time::Now() - countingSince;
        if (elapsed < 1)
            return;
        // Dividing by the real elapsed time keeps long frames honest: 45 frames in 1.5 seconds
        // show 30.
        readout.SetText(Format("{0:0} FPS", frames / elapsed));
        frames = 0;
        countingSince = Time::Now();
    }

    Label readout{this, "readout"};
    int frames = 0;
    double countingSince = Time::Now();
};

} // namespace

VELMOR_CONTROLLER(FrameCounter);

} // namespace velmor
