#pragma once

#include "engine/scene/Fields.h"

#include <vector>

namespace velmor {

/// Tabs that a layout declares as `TabSlot { serves: [ids]; SomeTab {} }` inside the item with that id. A tab is made
/// the first time it is asked for, beside its slot, so a window of many tabs opens with only the one it shows.
template <class T>
class TabSlots {
public:
    TabSlots(Controller* owner, std::string_view id)
        : slots(binding::RequireAll(owner, id, &binding::IsTemplate, typeid(TabSlots))), made(slots.size())
    {
    }

    /// The tab of the first slot that serves `key`, made now when it is not yet, and then given to `onMade` once.
    /// Null when no slot serves it.
    template <class OnMade>
    Weak<T> Get(int key, OnMade&& onMade)
    {
        for (std::size_t slot = 0; slot < slots.size(); ++slot) {
            if (!Serves(slots[slot], key))
                continue;
            if (!made[slot]) {
                made[slot] = binding::Clone(slots[slot], slots[slot].Parent()).template Find<T>();
                if (made[slot])
                    onMade(*made[slot]);
            }
            return made[slot];
        }
        return nullptr;
    }

    /// Each tab made so far, in the layout's order.
    template <class Visit>
    void ForEachMade(Visit&& visit) const
    {
        for (const Weak<T>& tab : made)
            if (tab)
                visit(*tab);
    }

private:
    static bool Serves(const Node& slot, int key)
    {
        for (const int served : slot.Property<std::vector<int>>("serves"))
            if (served == key)
                return true;
        return false;
    }

    std::vector<Node> slots;
    std::vector<Weak<T>> made;
};

} // namespace velmor
