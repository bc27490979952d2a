/*
 * Lays a cover under the scene's root and ramps its opacity, up in `StepOut` and down in `StepIn`,
 * each over half the duration; `End` removes it.
 */
#include "framework/ui/TransitionFade.h"

#include "engine/scene/Scene.h"

namespace velmor {

TransitionFade::TransitionFade(float duration, TweenType tweenOut, TweenType tweenIn, Color color)
    : color(color), easeFadeOut(duration / 2, tweenOut), easeFadeIn(duration / 2, tweenIn)
{
}

TransitionFade::~TransitionFade()
{
    // A transition dropped midway must not leave its cover on the screen.
    TransitionFade::End();
}

void TransitionFade::Enter()
{
    Scene& scene = Scene::Current();
    cover = scene.Instantiate(Layout, scene.Root());
    cover.SetProperty("color", color.WithAlpha(1));
}

bool TransitionFade::StepOut(float dt)
{
    cover.SetOpacity(easeFadeOut.Step(dt));
    return easeFadeOut.IsFinished();
}

bool TransitionFade::StepIn(float dt)
{
    cover.SetOpacity(1 - easeFadeIn.Step(dt));
    return easeFadeIn.IsFinished();
}

void TransitionFade::End()
{
    // `cover` is still empty when `Enter` never ran.
    if (cover)
        cover.Destroy();
}

} // namespace velmor
