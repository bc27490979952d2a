#pragma once

#include "engine/scene/Node.h"
#include "framework/ui/ActionEaseInverval.h"
#include "framework/ui/SceneTransitionSequential.h"

namespace velmor {

/// Fades the screen to a colour and back. While it lasts it takes every tap.
class TransitionFade : public SceneTransitionSequential {
public:
    static constexpr const char* Layout = "UI/TransitionFade";

    /// `duration` is that of both halves together.
    explicit TransitionFade(float duration, TweenType tweenOut = TweenType::Linear,
                            TweenType tweenIn = TweenType::Linear, Color color = Color::Rgb(0));
    ~TransitionFade() override;

private:
    void Enter() override;
    bool StepOut(float dt) override;
    bool StepIn(float dt) override;
    void End() override;

    Color color;
    ActionEaseInverval easeFadeOut;
    ActionEaseInverval easeFadeIn;
    Node cover;
};

} // namespace velmor
