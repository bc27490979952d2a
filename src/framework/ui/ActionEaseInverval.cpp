/*
 * Adds up frame time, turns it into a share of the duration held to 0..1, and eases that share.
 */
#include "framework/ui/ActionEaseInverval.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace velmor {

ActionEaseInverval::ActionEaseInverval(float duration, TweenType tweenType, std::vector<float> easingParam)
    : duration(duration), tweenType(tweenType), easingParam(std::move(easingParam))
{
}

float ActionEaseInverval::Step(float dt)
{
    if (!std::exchange(firstTick, false))
        elapsed += dt;
    // The tiny divisor avoids 0/0: with a duration of 0 the first step eases 0, and the next
    // positive dt gives 1.
    const float time = elapsed / std::max(duration, std::numeric_limits<float>::min());
    return TweenFunc::tweenTo(std::clamp(time, 0.f, 1.f), tweenType, easingParam);
}

void ActionEaseInverval::Reset()
{
    elapsed = 0;
    firstTick = true;
}

} // namespace velmor
