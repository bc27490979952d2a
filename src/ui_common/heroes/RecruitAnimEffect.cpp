/*
 * Attaches both callbacks to the animation's events before starting it, so that an early event
 * finds its listener.
 */
#include "ui_common/heroes/RecruitAnimEffect.h"

namespace velmor {

VELMOR_CONTROLLER(RecruitAnimEffect);

void RecruitAnimEffect::Show(Callback<> onResult, Callback<> onEnd)
{
    animator.OnEvent("ShowResult").Set(std::move(onResult));
    animator.OnEvent("EffectEnd").Set(std::move(onEnd));
    SetActive(true);
    animator.Play("recruit_effect");
}

} // namespace velmor
