/*
 * Forwards to the ToggleItem behind the node, whose Set also keeps the toggle's group in step.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/ControlItem.h"

namespace velmor {

bool Toggle::Matches(const Node& node)
{
    return qobject_cast<ToggleItem*>(&ItemOf(node)) != nullptr;
}

bool Toggle::IsOn() const
{
    return ItemOf<ToggleItem>(*this).checked;
}

void Toggle::SetOn(bool on) const
{
    // The toggles this switches off raise their events before this one does. Setting the state it
    // already has raises nothing.
    ItemOf<ToggleItem>(*this).Set(on, true);
}

void Toggle::SetOnSilently(bool on) const
{
    // The flag reaches the group too, so toggles switched off here stay silent.
    ItemOf<ToggleItem>(*this).Set(on, false);
}

void Toggle::SetInteractable(bool interactable) const
{
    SetProperty("interactable", interactable);
}

void Toggle::SetCaption(std::string_view caption) const
{
    State().Write("text", ToQString(caption));
}

Signal<bool>& Toggle::OnChanged() const
{
    return ItemOf<ToggleItem>(*this).onChanged;
}

} // namespace velmor
