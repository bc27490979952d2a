/*
 * Gives game code a typed handle on an `InputItem`, which holds the text and the signals. Both
 * text setters go through the item's `Set` and differ only in the flag that asks for listeners to
 * be told. `Amount` reads the text as a number each time it is called and leaves the field as it
 * is.
 */
#include "engine/widgets/Input.h"

#include "base/Strings.h"
#include "engine/scene/qt/Convert.h"
#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/qt/ControlItem.h"

namespace velmor {

bool Input::Matches(const Node& node)
{
    return qobject_cast<InputItem*>(&ItemOf(node)) != nullptr;
}

std::string Input::GetText() const
{
    return ItemOf<InputItem>(*this).text.toStdString();
}

void Input::SetText(std::string_view text) const
{
    ItemOf<InputItem>(*this).Set(ToQString(text), true);
}

void Input::SetTextSilently(std::string_view text) const
{
    ItemOf<InputItem>(*this).Set(ToQString(text), false);
}

std::int64_t Input::Amount(std::int64_t minimum, std::int64_t maximum) const
{
    // Text that is no number counts as 0 before the range applies, so an empty field with a
    // minimum of 1 gives 1. When the minimum exceeds the maximum, the minimum wins: a range of 5
    // to 3 gives 5.
    return Clamp(ParseLong(GetText()).value_or(0), minimum, std::max(minimum, maximum));
}

void Input::SetCharacterLimit(int limit) const
{
    SetProperty("limit", limit);
}

int Input::CharacterLimit() const
{
    return ItemOf<InputItem>(*this).limit;
}

void Input::SetPassword(bool password) const
{
    SetProperty("password", password);
}

void Input::SetInteractable(bool interactable) const
{
    SetProperty("interactable", interactable);
}

bool Input::IsInteractable() const
{
    return ItemOf<InputItem>(*this).interactable;
}

void Input::Focus() const
{
    Q_EMIT ItemOf<InputItem>(*this).focusRequested();
}

Signal<const std::string&>& Input::OnChanged() const
{
    return ItemOf<InputItem>(*this).onChanged;
}

Signal<const std::string&>& Input::OnSubmit() const
{
    return ItemOf<InputItem>(*this).onSubmit;
}

Signal<const std::string&>& Input::OnEndEdit() const
{
    return ItemOf<InputItem>(*this).onEndEdit;
}

} // namespace velmor
