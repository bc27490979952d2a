#pragma once

#include "engine/widgets/Button.h"

namespace velmor {

/// A button that is greyed out while its action is impossible. One whose layout declares
/// `property bool interactableInDisabled: true` still takes taps then, so that the screen can say why.
class GrayscaleButton : public Button {
public:
    using Button::Button;

    void SetEnableButton(bool enable) const
    {
        constexpr const char* StaysInteractable = "interactableInDisabled";
        SetGrey(!enable);
        SetInteractable(enable || (HasProperty(StaysInteractable) && Property<bool>(StaysInteractable)));
    }
};

} // namespace velmor
