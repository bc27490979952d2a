#pragma once

#include "engine/Widgets.h"

namespace velmor {

/// The burst of light that reveals a draw.
class RecruitAnimEffect final : public Controller {
public:
    /// `onResult` comes when the reward should appear, `onEnd` when the light has gone.
    void Show(Callback<> onResult, Callback<> onEnd);

private:
    Animator animator{this};
};

} // namespace velmor
