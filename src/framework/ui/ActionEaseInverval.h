#pragma once

#include "framework/ui/TweenFunc.h"

#include <vector>

namespace velmor {

/// An eased progress from 0 to 1 over a duration, advanced by frame time.
class ActionEaseInverval {
public:
    explicit ActionEaseInverval(float duration = 0, TweenType tweenType = TweenType::Linear,
                                std::vector<float> easingParam = {});

    /// The first step ignores `dt`, so that a long frame before the animation does not eat its beginning.
    float Step(float dt);
    bool IsFinished() const { return duration <= elapsed; }
    void Reset();

private:
    float duration;
    TweenType tweenType;
    std::vector<float> easingParam;
    float elapsed = 0;
    bool firstTick = true;
};

} // namespace velmor
