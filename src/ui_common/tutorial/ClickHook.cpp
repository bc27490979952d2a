#include "ui_common/tutorial/ClickHook.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Toggle.h"

namespace velmor {

namespace {

/// A toggle is also a button to the engine, so it is told apart first.
bool IsPlainButton(const Node& node)
{
    return Button::Matches(node) && !Toggle::Matches(node);
}

Node FirstBelow(const Node& root, binding::Matcher matches)
{
    const std::vector<Node> found = binding::Descendants(root, matches);
    for (const Node& node : found)
        if (node != root)
            return node;
    return {};
}

} // namespace

bool CheckClickable(const Node& control)
{
    return control && control.IsActiveInHierarchy() && control.IsInputEnabled() && Button::Matches(control) &&
           Button(control).IsInteractable();
}

ClickHook::Control ClickHook::Attach(const Node& target, Callback<> used, bool requireClickable)
{
    Release();
    onUsed = std::move(used);
    if (!target)
        return Control::None;
    Node found = IsPlainButton(target) ? target : Node();
    Control foundKind = found ? Control::Button : Control::None;
    if (!found && !Toggle::Matches(target)) {
        found = FirstBelow(target, &IsPlainButton);
        foundKind = found ? Control::Trigger : Control::None;
    }
    if (found) {
        control = found;
        kind = foundKind;
        if (!requireClickable || CheckClickable(found))
            Hook(foundKind, found);
        return foundKind;
    }
    const Node toggle = Toggle::Matches(target) ? target : FirstBelow(target, &Toggle::Matches);
    if (!toggle)
        return Control::None;
    control = toggle;
    kind = Control::Toggle;
    Hook(Control::Toggle, toggle);
    return Control::Toggle;
}

void ClickHook::AttachSlider(const Node& slider, Callback<> used)
{
    Release();
    onUsed = std::move(used);
    if (!slider || !Slider::Matches(slider))
        return;
    control = slider;
    kind = Control::Slider;
    Hook(Control::Slider, slider);
}

void ClickHook::Hook(Control found, const Node& on)
{
    listening = true;
    switch (found) {
    case Control::Button:
    case Control::Trigger:
    case Control::Toggle:
        // A cell's own listener is set anew whenever its table refills it, which would drop one added beside it.
        Scene::Current().OnAnyClick.Add(Owned(&ClickHook::Tapped));
        break;
    case Control::Slider:
        // Our sliders carry their own range: the end of it is the 1 of a slider from 0 to 1.
        Slider(on).OnChanged().Add(Owned([this](double value) {
            if (control && value == Slider(control).Maximum())
                onUsed();
        }));
        break;
    case Control::None:
        listening = false;
        break;
    }
}

void ClickHook::Tapped(const Node& tapped)
{
    if (!listening || tapped != control)
        return;
    // After the control's own action: a toggle counts once that has turned it on. A button counts even when its
    // action closed and destroyed its dialog.
    const bool toggle = kind == Control::Toggle;
    After(0, Owned([this, toggle] {
              if (listening && (!toggle || (control && Toggle(control).IsOn())))
                  onUsed();
          }));
}

void ClickHook::Release()
{
    StopAllRoutines();
    if (listening) {
        Scene::Current().OnAnyClick.Remove(*this);
        // A destroyed control took its listeners with it.
        if (kind == Control::Slider && control)
            Slider(control).OnChanged().Remove(*this);
    }
    control = {};
    kind = Control::None;
    listening = false;
}

} // namespace velmor
