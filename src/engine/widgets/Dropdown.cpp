/*
 * Gives game code a typed handle on a `DropdownItem`, which holds the index and the signal. Both
 * ways of setting the index go through the item's `Set`, whose flag tells whether listeners should
 * hear of it.
 */
#include "engine/widgets/Dropdown.h"

#include "engine/scene/qt/NodeState.h"
#include "engine/widgets/RichText.h"
#include "engine/widgets/qt/ControlItem.h"

#include <QColor>

namespace velmor {

bool Dropdown::Matches(const Node& node)
{
    return qobject_cast<DropdownItem*>(&ItemOf(node)) != nullptr;
}

void Dropdown::SetOptions(const std::vector<std::string>& options) const
{
    // The empty list also clears colours given earlier.
    SetOptions(options, {});
}

void Dropdown::SetOptions(const std::vector<std::string>& options, const std::vector<Color>& colors) const
{
    std::vector<std::string> spelled;
    for (const Color& color : colors) {
        const QColor legible =
            QColor::fromRgbF(RichText::Legible(color).r, RichText::Legible(color).g, RichText::Legible(color).b);
        // `name()` spells the colour as #rrggbb, so its alpha is lost.
        spelled.push_back(legible.name().toStdString());
    }
    SetProperty("optionColors", spelled);
    SetProperty("options", options);
    // Applies the present index again, now against the new options, without announcing a change.
    SetIndexSilently(Index());
}

int Dropdown::Index() const
{
    return ItemOf<DropdownItem>(*this).index;
}

void Dropdown::SetIndex(int index) const
{
    ItemOf<DropdownItem>(*this).Set(index, true);
}

void Dropdown::SetIndexSilently(int index) const
{
    ItemOf<DropdownItem>(*this).Set(index, false);
}

void Dropdown::SetInteractable(bool interactable) const
{
    SetProperty("interactable", interactable);
}

Signal<int>& Dropdown::OnChanged() const
{
    return ItemOf<DropdownItem>(*this).onChanged;
}

} // namespace velmor
