/*
 * Steps the opacity once a frame until the easing has finished. `running` is held by reference
 * across frames, so it must outlive the routine.
 */
#include "ui_common/widgets/FadeOpacity.h"

#include "base/Numbers.h"
#include "engine/core/Time.h"
#include "framework/ui/ActionEaseInverval.h"

namespace velmor {

Routine FadeOpacity(Node node, float from, float to, float seconds, bool& running)
{
    running = true;
    node.SetOpacity(from);
    for (ActionEaseInverval fade(seconds, TweenType::Cubic_EaseInOut); !fade.IsFinished();) {
        node.SetOpacity(Lerp(from, to, fade.Step(Time::Delta())));
        co_await NextFrame();
    }
    node.SetOpacity(to);
    running = false;
}

} // namespace velmor
