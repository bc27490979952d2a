#include "ui_common/tutorial/ClickHook.h"

#include "engine/scene/Fields.h"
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
        Button(on).OnClick().Add(Owned([this] { onUsed(); }));
        break;
    case Control::Toggle:
        Toggle(on).OnChanged().Add(Owned([this](bool on) {
            if (on)
                onUsed();
        }));
        break;
    case Control::Slider:
        Slider(on).OnChanged().Add(Owned([this](double value) {
            if (value == 1.0)
                onUsed();
        }));
        break;
    case Control::None:
        listening = false;
        break;
    }
}

void ClickHook::Release()
{
    // A destroyed control took its listeners with it.
    if (listening && control) {
        if (kind == Control::Toggle)
            Toggle(control).OnChanged().Remove(*this);
        else if (kind == Control::Slider)
            Slider(control).OnChanged().Remove(*this);
        else
            Button(control).OnClick().Remove(*this);
    }
    control = {};
    kind = Control::None;
    listening = false;
}

} // namespace velmor
