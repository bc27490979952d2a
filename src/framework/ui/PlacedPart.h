#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

/// A `Template` that a layout declares once for a part that may go to many places: a map declares what its cells
/// may show once, not in each of its cells.
class PartTemplate {
public:
    PartTemplate(Controller* owner, std::string_view id)
        : slot(binding::Require(owner, id, &binding::IsTemplate, typeid(PartTemplate)))
    {
    }

    const Node& Slot() const { return slot; }

private:
    Node slot;
};

/// A part made from a template into its place the first time it is shown, and hidden, not destroyed, when it goes.
template <class T>
class PlacedPart {
public:
    PlacedPart(Node slot, Node place) : slot(std::move(slot)), place(std::move(place)) {}
    PlacedPart(const PartTemplate& from, Node place) : PlacedPart(from.Slot(), std::move(place)) {}

    /// Made now when it is not yet, and active.
    decltype(auto) Show()
    {
        if (!part)
            part = binding::Clone(slot, place);
        part.SetActive(true);
        return binding::Resolve<T>(part);
    }

    /// The same, and given to `onMade` the one time it is made: for what is wired once, not at each showing.
    template <class OnMade>
    decltype(auto) Show(OnMade&& onMade)
    {
        const bool first = !part;
        decltype(auto) shown = Show();
        if (first)
            onMade(shown);
        return shown;
    }

    /// Makes nothing that is not made yet.
    void Hide() const
    {
        if (part)
            part.SetActive(false);
    }

    void SetActive(bool active)
    {
        if (active)
            Show();
        else
            Hide();
    }

    bool IsShown() const { return part && part.IsActive(); }
    /// Null until it is first shown.
    const Node& Made() const { return part; }
    /// The part's controller; null until it is first shown.
    Weak<T> MadePart() const requires std::is_base_of_v<Controller, T> { return part ? part.Find<T>() : nullptr; }

private:
    Node slot;
    Node place;
    Node part;
};

} // namespace velmor
