#include "base/Numbers.h"
#include "engine/Services.h"
#include "engine/Widgets.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

namespace velmor {

/// A star that lights up, fades and rests, for ever. Each starts at a random point, so that no two twinkle in step.
class SparkleAnim final : public Controller {
    void OnEnable() override { phase = Services::Current().Random().Range(0.f, duration + sleep); }

    void OnUpdate() override
    {
        phase += Time::Delta();
        if (phase >= duration + sleep)
            phase = 0;
        imageStar.SetOpacity(Lerp(1, 0, Ratio(phase, duration)));
    }

    Image imageStar{this};
    const float duration = Property<float>("duration");
    const float sleep = Property<float>("sleep");
    float phase = 0;
};

VELMOR_CONTROLLER(SparkleAnim);

} // namespace velmor
