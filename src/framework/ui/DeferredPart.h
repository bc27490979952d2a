#pragma once

#include "engine/scene/Fields.h"

namespace velmor {

/// A part that a layout declares as `Template { id: name; SomePart {} }` where it goes, and that is made the first
/// time it is shown: a screen of many cells, each of which shows only some of its parts, makes only those.
template <class T>
class DeferredPart {
public:
    DeferredPart(Controller* owner, std::string_view id)
        : slot(binding::Require(owner, id, &binding::IsTemplate, typeid(DeferredPart)))
    {
    }

    /// Made now when it is not yet, and active.
    decltype(auto) Show()
    {
        if (!part)
            part = binding::Clone(slot, slot.Parent());
        part.SetActive(true);
        return binding::Resolve<T>(part);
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

private:
    Node slot;
    Node part;
};

} // namespace velmor
