#pragma once

#include "framework/ui/PlacedPart.h"

namespace velmor {

/// A part that a layout declares as `Template { id: name; SomePart {} }` where it goes, and that is made the first
/// time it is shown: a screen of many cells, each of which shows only some of its parts, makes only those.
template <class T>
class DeferredPart : public PlacedPart<T> {
public:
    DeferredPart(Controller* owner, std::string_view id)
        : DeferredPart(binding::Require(owner, id, &binding::IsTemplate, typeid(DeferredPart)))
    {
    }

private:
    explicit DeferredPart(const Node& slot) : PlacedPart<T>(slot, slot.Parent()) {}
};

} // namespace velmor
