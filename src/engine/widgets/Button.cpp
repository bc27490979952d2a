/*
 * Gives game code a typed handle on a `ButtonItem`. State and signals are read straight from the
 * item, while changes to its look are written as properties. The signals returned are the item's
 * own, so handles to the same node share their listeners.
 */
#include "engine/widgets/Button.h"

#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/ControlItem.h"

namespace velmor {

bool Button::Matches(const Node& node)
{
    return qobject_cast<ButtonItem*>(&ItemOf(node)) != nullptr;
}

void Button::SetInteractable(bool interactable) const
{
    SetProperty("interactable", interactable);
}

bool Button::IsInteractable() const
{
    return ItemOf<ButtonItem>(*this).interactable;
}

void Button::SetGrey(bool grey) const
{
    SetProperty("grey", grey);
}

void Button::SetCaption(std::string_view caption) const
{
    State().Write("text", ToQString(caption));
}

bool Button::IsPressed() const
{
    return ItemOf<ButtonItem>(*this).pressed;
}

Vector2 Button::ClickPosition() const
{
    // The item measures from its top left corner with y down. In a button of 200 by 100, a click
    // at (150, 20) becomes (50, 30).
    const ButtonItem& item = ItemOf<ButtonItem>(*this);
    return {static_cast<float>(item.clickPosition.x() - item.width() / 2),
            static_cast<float>(item.height() / 2 - item.clickPosition.y())};
}

Signal<>& Button::OnClick() const
{
    return ItemOf<ButtonItem>(*this).onClick;
}

Signal<>& Button::OnPress() const
{
    return ItemOf<ButtonItem>(*this).onPress;
}

Signal<>& Button::OnRelease() const
{
    return ItemOf<ButtonItem>(*this).onRelease;
}

Signal<>& Button::OnHold() const
{
    return ItemOf<ButtonItem>(*this).onHold;
}

} // namespace velmor
