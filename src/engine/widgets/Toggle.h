#pragma once

#include "base/Signal.h"
#include "engine/scene/Fields.h"

namespace velmor {

/// Toggles below an item with `Node.toggleGroup: true` are a group: switching one on first switches the others off.
class Toggle : public Widget<Toggle> {
public:
    using Widget::Widget;

    bool IsOn() const;
    void SetOn(bool on) const;
    void SetOnSilently(bool on) const;
    void SetInteractable(bool interactable) const;
    /// Plain text.
    void SetCaption(std::string_view caption) const;

    Signal<bool>& OnChanged() const;

    static bool Matches(const Node& node);
    static auto& MainEvent(const Node& node) { return Toggle(node).OnChanged(); }
};

} // namespace velmor
