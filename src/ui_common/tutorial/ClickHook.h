#pragma once

#include "base/Callback.h"
#include "engine/core/Routine.h"
#include "engine/scene/Node.h"

namespace velmor {

/// The control of a target shows it takes taps: shown, input on down to it, and interactable.
bool CheckClickable(const Node& control);

/// The listener that a tutorial step or a guide click puts on its target's control. The control keeps its own
/// action, which runs first: a tap is heard in the frame after it. One control at a time; `Release` takes the
/// listener off again.
class ClickHook : public RoutineOwner {
public:
    enum class Control { None, Button, Trigger, Toggle, Slider };

    // Gone, it is heard no more: its listeners are its own.

    /// Hooks the target's own button, else a tap area inside it (its trigger), else its toggle, which counts once it
    /// turns on. With `requireClickable`, a button or trigger that fails `CheckClickable` is found (and returned)
    /// but gets no listener. Releases what was hooked before.
    Control Attach(const Node& target, Callback<> onUsed, bool requireClickable);
    /// `onUsed` hears the slider reach exactly the end of its range (1 for a slider from 0 to 1).
    void AttachSlider(const Node& slider, Callback<> onUsed);
    void Release();

    /// Whether a listener is on a control now.
    bool IsListening() const { return listening; }
    Control Kind() const { return kind; }
    /// The control found, also when it got no listener; null after `Release`.
    const Node& HookedControl() const { return control; }

private:
    void Hook(Control found, const Node& on);
    void Tapped(const Node& tapped);

    Callback<> onUsed;
    Node control;
    Control kind = Control::None;
    bool listening = false;
};

} // namespace velmor
